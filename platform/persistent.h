// CDDPersistent: common base of every support-library object. Objects are
// deleted through its virtual destructor (an OwnedObjectList holds values,
// blocks, collections and definitions alike), and every construction and
// destruction is counted, so tests can prove that nothing leaks.
#pragma once

#include "journal.h"

class DDSUPPORT_API CDDPersistent {
public:
    CDDPersistent() { ddsupport::detail::objectCreated(); }
    CDDPersistent(const CDDPersistent&) { ddsupport::detail::objectCreated(); }
    CDDPersistent& operator=(const CDDPersistent&) = default;
    virtual ~CDDPersistent() { ddsupport::detail::objectDestroyed(); }
};
