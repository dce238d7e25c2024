#pragma once

// A record field with the accessor pair the record classes use: m_Name, getName(), setName().
#define RECORD_FIELD(TYPE, NAME)                          \
public:                                                   \
    const TYPE& get##NAME() const { return m_##NAME; }    \
    void set##NAME(const TYPE& value) { m_##NAME = value; } \
                                                          \
private:                                                  \
    TYPE m_##NAME{};
