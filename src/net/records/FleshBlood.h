// The base of every role's data record (players, monsters, pets): who it is, where it stands
// and which way it looks. The server fills the records; the role nodes read them.
#pragma once
#include <cstdint>

// A record member with its getter and a virtual setter, so a subclass can react to a change
// (tips, animation) whichever way the value arrives: full record or field change.
#define ROLE_FIELD(TYPE, NAME)                                    \
public:                                                           \
    const TYPE& get##NAME() const { return m_##NAME; }            \
    virtual void set##NAME(const TYPE& value) { m_##NAME = value; } \
                                                                  \
protected:                                                        \
    TYPE m_##NAME{};

// A listener pointer that a copy of its holder does not take along: a copied record belongs
// to nobody until a node takes it.
template <class T>
class OwnListener {
public:
    OwnListener() = default;
    OwnListener(const OwnListener&) {}
    OwnListener& operator=(const OwnListener&) { return *this; }
    T* get() const { return m_listener; }
    void set(T* listener) { m_listener = listener; }

private:
    T* m_listener = nullptr;
};

class FleshBlood {
public:
    FleshBlood() = default;
    FleshBlood(const FleshBlood&) = default;
    FleshBlood& operator=(const FleshBlood&) = default;
    virtual ~FleshBlood() = default;

    virtual void setId(const int32_t& id) { m_Id = id; }
    virtual const int32_t& getId() const { return m_Id; }
    // 0 up, 1 down, 2 left, 3 right.
    virtual void setDirection(const int8_t& direction) { m_Direction = direction; }
    virtual const int8_t& getDirection() const { return m_Direction; }
    // Map pixels, y growing downwards.
    virtual void setX(const int32_t& x) { m_X = x; }
    virtual const int32_t& getX() const { return m_X; }
    virtual void setY(const int32_t& y) { m_Y = y; }
    virtual const int32_t& getY() const { return m_Y; }

protected:
    int32_t m_Id = -1;
    int8_t m_Direction = 0;
    int32_t m_X = 0;
    int32_t m_Y = 0;
};
