#ifndef QV_GBOX2D_GB2COLLISION_H
#define QV_GBOX2D_GB2COLLISION_H

class b2Contact;

namespace gbox2d {

// One contact event as handed to per-pair handlers. Its contact is valid only during the dispatch; afterwards the
// collision the listener handed out has no contact (isEnabled is false, setEnabled does nothing).
class GB2Collision {
public:
    GB2Collision() = default;
    explicit GB2Collision(b2Contact* contact) : m_contact(contact) {}
    virtual ~GB2Collision() = default;

    virtual b2Contact* getContact() { return m_contact; }
    virtual void setContact(b2Contact* contact) { m_contact = contact; }

    // The contact's enabled flag; disabling it in a pre-solve handler makes the bodies pass through for this step.
    // False without a contact.
    bool isEnabled();
    void setEnabled(bool enabled);

private:
    b2Contact* m_contact = nullptr;
};

}  // namespace gbox2d

#endif
