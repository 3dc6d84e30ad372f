/*
 * Converts a script's double to INT64 and writes it by name.
 */
#include "sources/net/CCHttpNetHelperBinding.h"

void netWriterWriteInt64Number(NetWriter*, const char* name, double number)
{
    NetWriter::writeInt64(name, INT64::fromScriptNumber(number));
}
