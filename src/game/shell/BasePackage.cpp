/*
 * Appends a packet's id and then its numeric fields to an in-memory buffer through the optional
 * writer.
 */
#include "game/shell/BasePackage.h"

void BasePackage::initWriter() {
    writer.emplace(buffer);
    writeInt(getId());
}

void BasePackage::writeInt(int val) {
    if (writer) writer->write_int32(val);
}

void BasePackage::writeFloat(float val) {
    if (writer) writer->write_float(val);
}

void BasePackage::writeString(const std::string&) {}
