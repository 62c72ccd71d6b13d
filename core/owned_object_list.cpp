#include "owned_object_list.h"

#include <new>

void OwnedObjectList::addObject(CDDPersistent* object)
{
    if (object_ != nullptr) {
        OwnedObjectList* node = nullptr;
        try {
            node = new OwnedObjectList;
        } catch (...) {
            // Nobody else owns the object yet: do not lose it.
            delete object;
            throw;
        }
        node->next_ = next_;
        node->object_ = object_;
        next_ = node;
    }
    object_ = object;
}

OwnedObjectList::~OwnedObjectList()
{
    // Objects go newest first; the chain of nodes is then freed from the
    // oldest node to the newest (each node deletes its object, then its next).
    delete object_;
    delete next_;
}
