// JSON form of item objects for the inspector. Texts are the stored bytes,
// each byte written as the JSON character of the same code point.
#pragma once

#include <nlohmann/json.hpp>

#include "ddobjects.h"
#include "reference_host.h"

using Json = nlohmann::ordered_json;

// The text's bytes as code points (Latin-1 to UTF-8), so the bytes survive.
std::string bytesToJsonText(const std::string& bytes);

// Every attribute the object holds, in the inspector's fixed keys.
Json describeItem(const CDDObject& item);

// One call the package made on the item store during build-all, as one JSON
// object: {"call":"addItem","id":..,"name":..,"kind":..},
// {"call":"setRequestItems"|"setReplyItems","command":..,"number":..,"items":[..]}
// or {"call":"setVariableRelations","variable":..,"items":[..]}; items by name.
Json describeBuildCall(const ReferenceStore::BuildCall& call);
