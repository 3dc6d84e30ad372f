#ifndef QV_CCLABELPROTOCOL_H
#define QV_CCLABELPROTOCOL_H

// A node that shows a text. Texts are UTF-8; a null text counts as empty.
class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() {}
    virtual void setString(const char* text) = 0;
    virtual const char* getString() = 0;
};

#endif
