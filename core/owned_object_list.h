// OwnedObjectList: a last-in-first-out list that owns the objects a function
// receives from the item store (and the few it makes for itself) and deletes
// them, newest first, when the function ends - on every path out.
#pragma once

#include "persistent.h"

class OwnedObjectList {
public:
    OwnedObjectList() = default;
    ~OwnedObjectList();
    OwnedObjectList(const OwnedObjectList&) = delete;
    OwnedObjectList& operator=(const OwnedObjectList&) = delete;

    // Takes ownership of object and returns it. A null object is accepted
    // and never deleted.
    template <class T>
    T* add(T* object)
    {
        addObject(object);
        return object;
    }

private:
    void addObject(CDDPersistent* object);

    OwnedObjectList* next_ = nullptr;
    CDDPersistent* object_ = nullptr;
};
