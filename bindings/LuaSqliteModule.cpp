/*
 * Exposes SQLite connections and prepared statements to Lua as two userdata types and registers
 * the module's functions and constants. An open database compiles SQL into statements; values go
 * in through bindValue and come back through pushColumn, one call at a time or through an iterator
 * closure that steps the statement. Closing or finalizing nulls the handle inside the userdata,
 * and methods test for that null before passing the handle to SQLite. Explicit close and garbage
 * collection follow the same convention, so either may come first.
 */
#include "bindings/LuaSqliteModule.h"

#include <cmath>

#include <lua.hpp>
#include <sqlite3.h>

// Errors here unwind with longjmp, so these functions keep no object with a destructor on the stack, and no Lua
// error is ever raised from inside an SQLite callback.

namespace {

const char* const kDatabaseType = "qv.sqlite3.database";
const char* const kStatementType = "qv.sqlite3.statement";

struct Database {
    sqlite3* db;
};

// The statement's environment table holds its database's userdata, so the connection outlives the statement.
struct Statement {
    sqlite3_stmt* stmt;
    // Points into the database's userdata rather than at the sqlite3 handle, so closing the
    // database shows here at once as a null db.
    Database* database;
};

Database* toDatabase(lua_State* L, int index)
{
    return static_cast<Database*>(luaL_checkudata(L, index, kDatabaseType));
}

Database* checkDatabase(lua_State* L, int index)
{
    Database* database = toDatabase(L, index);
    if (!database->db) luaL_error(L, "the database is closed");
    return database;
}

Statement* toStatement(lua_State* L, int index)
{
    return static_cast<Statement*>(luaL_checkudata(L, index, kStatementType));
}

// A statement can still hold its stmt after its database was closed, so both are tested;
// luaL_error does not return, and callers need no test of their own.
Statement* checkStatement(lua_State* L, int index)
{
    Statement* statement = toStatement(L, index);
    if (!statement->stmt) luaL_error(L, "the statement is finalized");
    if (!statement->database->db) luaL_error(L, "the database of the statement is closed");
    return statement;
}

int checkColumn(lua_State* L, Statement* statement, int argument)
{
    const int column = static_cast<int>(luaL_checkinteger(L, argument));
    luaL_argcheck(L, column >= 0 && column < sqlite3_column_count(statement->stmt), argument, "no such column");
    return column;
}

void pushColumn(lua_State* L, sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: lua_pushnumber(L, static_cast<lua_Number>(sqlite3_column_int64(stmt, column))); break;
    case SQLITE_FLOAT: lua_pushnumber(L, sqlite3_column_double(stmt, column)); break;
    case SQLITE_TEXT:
        lua_pushlstring(L, reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                        static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
        break;
    case SQLITE_BLOB: {
        // SQLite returns a null pointer for a zero-length blob; the length is then 0 as well, so
        // the script gets a zero-length string, not nil.
        const void* blob = sqlite3_column_blob(stmt, column);
        lua_pushlstring(L, blob ? static_cast<const char*>(blob) : "",
                        static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
        break;
    }
    default: lua_pushnil(L); break;
    }
}

// Returns SQLite's code, but raises for a type it cannot bind, such as a table. Parameters count
// from 1; a number out of range gives SQLITE_RANGE.
int bindValue(lua_State* L, sqlite3_stmt* stmt, int parameter, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return sqlite3_bind_null(stmt, parameter);
    case LUA_TBOOLEAN: return sqlite3_bind_int(stmt, parameter, lua_toboolean(L, index));
    case LUA_TNUMBER: {
        const lua_Number number = lua_tonumber(L, index);
        // Whole numbers that fit 64 bits are bound as integers: 3 as an integer, 3.5 as a real.
        // The upper bound is exclusive because 2^63 is a valid double but overflows sqlite3_int64
        // in the cast. Infinity fails the range test and NaN the equality, so both take the double
        // branch.
        if (std::floor(number) == number && number >= -9223372036854775808.0 && number < 9223372036854775808.0) {
            return sqlite3_bind_int64(stmt, parameter, static_cast<sqlite3_int64>(number));
        }
        return sqlite3_bind_double(stmt, parameter, number);
    }
    case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, as the Lua string may be
        // collected before the statement runs.
        return sqlite3_bind_text(stmt, parameter, text, static_cast<int>(length), SQLITE_TRANSIENT);
    }
    default: return luaL_argerror(L, index, "a string, number, boolean or nil expected");
    }
}

// Row shapes shared by the iterators and the get_ functions.
enum class RowShape { Array, Named, Values };

int pushRow(lua_State* L, sqlite3_stmt* stmt, RowShape shape)
{
    const int columns = sqlite3_column_count(stmt);
    if (shape == RowShape::Values) {
        luaL_checkstack(L, columns, "too many columns");
        for (int i = 0; i < columns; ++i) pushColumn(L, stmt, i);
        return columns;
    }
    lua_createtable(L, shape == RowShape::Array ? columns : 0, shape == RowShape::Named ? columns : 0);
    for (int i = 0; i < columns; ++i) {
        pushColumn(L, stmt, i);
        if (shape == RowShape::Array) {
            lua_rawseti(L, -2, i + 1);
        } else {
            // With two columns of the same name the later one wins, and a NULL column leaves its
            // key absent.
            lua_setfield(L, -2, sqlite3_column_name(stmt, i));
        }
    }
    return 1;
}

int pushNames(lua_State* L, sqlite3_stmt* stmt, bool asTable)
{
    const int columns = sqlite3_column_count(stmt);
    if (asTable) lua_createtable(L, columns, 0);
    luaL_checkstack(L, columns, "too many columns");
    for (int i = 0; i < columns; ++i) {
        lua_pushstring(L, sqlite3_column_name(stmt, i));
        if (asTable) lua_rawseti(L, -2, i + 1);
    }
    return asTable ? 1 : columns;
}

// Pushes nil, the error code and the database's message.
int pushFailure(lua_State* L, sqlite3* db, int code)
{
    lua_pushnil(L);
    lua_pushinteger(L, code);
    lua_pushstring(L, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return 3;
}

// --- statements

// Compiles sql for the database at index 1 and pushes the statement: 0, or the SQLite code with nothing pushed.
int newStatement(lua_State* L, Database* database, int sqlIndex)
{
    size_t length = 0;
    const char* sql = luaL_checklstring(L, sqlIndex, &length);
    Statement* statement = static_cast<Statement*>(lua_newuserdata(L, sizeof(Statement)));
    // Both fields are set before the metatable is attached, because from then on the collector may
    // run __gc on this userdata, and statementCollect reads stmt.
    statement->stmt = nullptr;
    statement->database = database;
    luaL_getmetatable(L, kStatementType);
    lua_setmetatable(L, -2);
    // Slot 1 of a fresh environment table refers to the database userdata, which keeps the raw
    // database pointer valid as long as the statement is reachable.
    lua_createtable(L, 1, 0);
    lua_pushvalue(L, 1);
    lua_rawseti(L, -2, 1);
    lua_setfenv(L, -2);
    // The null tail argument drops whatever follows the first statement: "SELECT 1; SELECT 2"
    // compiles SELECT 1.
    const int code = sqlite3_prepare_v2(database->db, sql, static_cast<int>(length), &statement->stmt, nullptr);
    // Blank text or a lone comment gives SQLITE_OK with a null statement; it is turned into
    // SQLITE_MISUSE so that callers can take SQLITE_OK to mean a statement was pushed.
    if (code != SQLITE_OK || !statement->stmt) {
        lua_pop(L, 1);
        return code != SQLITE_OK ? code : SQLITE_MISUSE;
    }
    return SQLITE_OK;
}

int statementStep(lua_State* L) { return lua_pushinteger(L, sqlite3_step(checkStatement(L, 1)->stmt)), 1; }

// The code repeats the failure of the last step, if it had one, and does not mean that the reset
// failed; bindings are kept.
int statementReset(lua_State* L) { return lua_pushinteger(L, sqlite3_reset(checkStatement(L, 1)->stmt)), 1; }

// Uses toStatement so that a second call returns SQLITE_OK instead of raising. It also works after
// the database was closed, because sqlite3_close_v2 keeps the connection until its statements are
// finalized.
int statementFinalize(lua_State* L)
{
    Statement* statement = toStatement(L, 1);
    const int code = statement->stmt ? sqlite3_finalize(statement->stmt) : SQLITE_OK;
    statement->stmt = nullptr;
    lua_pushinteger(L, code);
    return 1;
}

int statementIsOpen(lua_State* L)
{
    Statement* statement = toStatement(L, 1);
    lua_pushboolean(L, statement->stmt && statement->database->db);
    return 1;
}

int statementBind(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    const int parameter = static_cast<int>(luaL_checkinteger(L, 2));
    lua_pushinteger(L, bindValue(L, statement->stmt, parameter, 3));
    return 1;
}

// Explicit nils count as values: bind_values(7, nil) has a stack top of 3, so count is 2.
// Parameter i is at stack index i + 1, after the statement. When one fails, the earlier ones stay
// bound.
int statementBindValues(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    const int count = lua_gettop(L) - 1;
    if (count != sqlite3_bind_parameter_count(statement->stmt)) {
        return luaL_error(L, "bind_values: %d values for %d parameters", count,
                          sqlite3_bind_parameter_count(statement->stmt));
    }
    for (int i = 1; i <= count; ++i) {
        const int code = bindValue(L, statement->stmt, i, i + 1);
        if (code != SQLITE_OK) return lua_pushinteger(L, code), 1;
    }
    lua_pushinteger(L, SQLITE_OK);
    return 1;
}

// A parameter without an entry in the table reads as nil and is bound to NULL, replacing an
// earlier binding.
int statementBindNames(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    const int count = sqlite3_bind_parameter_count(statement->stmt);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement->stmt, i);
        // The reported name includes its prefix, so ":id" looks up "id". A plain "?" has no name
        // and "?3" starts with '?'; both use the parameter's number as the key.
        if (name && name[0] != '?') {
            lua_getfield(L, 2, name + 1);
        } else {
            lua_rawgeti(L, 2, i);
        }
        const int code = bindValue(L, statement->stmt, i, -1);
        lua_pop(L, 1);
        if (code != SQLITE_OK) return lua_pushinteger(L, code), 1;
    }
    lua_pushinteger(L, SQLITE_OK);
    return 1;
}

int statementParameterCount(lua_State* L)
{
    lua_pushinteger(L, sqlite3_bind_parameter_count(checkStatement(L, 1)->stmt));
    return 1;
}

int statementParameterName(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    lua_pushstring(L, sqlite3_bind_parameter_name(statement->stmt, static_cast<int>(luaL_checkinteger(L, 2))));
    return 1;
}

int statementColumns(lua_State* L) { return lua_pushinteger(L, sqlite3_column_count(checkStatement(L, 1)->stmt)), 1; }

int statementName(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    lua_pushstring(L, sqlite3_column_name(statement->stmt, checkColumn(L, statement, 2)));
    return 1;
}

int statementValue(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    pushColumn(L, statement->stmt, checkColumn(L, statement, 2));
    return 1;
}

int statementNames(lua_State* L) { return pushNames(L, checkStatement(L, 1)->stmt, true); }
int statementUnames(lua_State* L) { return pushNames(L, checkStatement(L, 1)->stmt, false); }
int statementValues(lua_State* L) { return pushRow(L, checkStatement(L, 1)->stmt, RowShape::Array); }
int statementNamedValues(lua_State* L) { return pushRow(L, checkStatement(L, 1)->stmt, RowShape::Named); }
int statementUvalues(lua_State* L) { return pushRow(L, checkStatement(L, 1)->stmt, RowShape::Values); }

// The rowid belongs to the connection, so an insert made through another statement of the same
// database changes it too.
int statementLastInsertRowid(lua_State* L)
{
    Statement* statement = checkStatement(L, 1);
    lua_pushnumber(L, static_cast<lua_Number>(sqlite3_last_insert_rowid(statement->database->db)));
    return 1;
}

// The iterator closure: upvalue 1 is the statement, upvalue 2 the row shape, upvalue 3 whether the statement is
// the iterator's own (made by db:rows and friends) and is finalized at the end.
int iterateRows(lua_State* L)
{
    Statement* statement = toStatement(L, lua_upvalueindex(1));
    // An owned statement is gone after its last row; calling the iterator again just ends the
    // loop.
    if (!statement->stmt) return 0;
    if (!statement->database->db) return luaL_error(L, "the database of the statement is closed");
    const int code = sqlite3_step(statement->stmt);
    if (code == SQLITE_ROW) {
        return pushRow(L, statement->stmt, static_cast<RowShape>(lua_tointeger(L, lua_upvalueindex(2))));
    }
    const bool owned = lua_toboolean(L, lua_upvalueindex(3));
    // Returning no value gives the for loop nil, which ends it. A borrowed statement is reset, not
    // finalized, so the script can iterate it again with the same bindings.
    if (code == SQLITE_DONE) {
        if (owned) {
            sqlite3_finalize(statement->stmt);
            statement->stmt = nullptr;
        } else {
            sqlite3_reset(statement->stmt);
        }
        return 0;
    }
    // The message is copied to the Lua stack first, since finalizing or resetting may change the
    // connection's error text; lua_error then raises it from the top.
    lua_pushstring(L, sqlite3_errmsg(statement->database->db));
    if (owned) {
        sqlite3_finalize(statement->stmt);
        statement->stmt = nullptr;
    } else {
        sqlite3_reset(statement->stmt);
    }
    return lua_error(L);
}

// Pushes the iterator over the statement at index.
int pushIterator(lua_State* L, int index, RowShape shape, bool owned)
{
    lua_pushvalue(L, index);
    lua_pushinteger(L, static_cast<int>(shape));
    lua_pushboolean(L, owned);
    lua_pushcclosure(L, iterateRows, 3);
    return 1;
}

// The check makes a dead statement raise here and not at the first iteration. Nothing is reset, so
// the iterator goes on from the statement's current position.
int statementRows(lua_State* L) { return checkStatement(L, 1), pushIterator(L, 1, RowShape::Array, false); }
int statementNrows(lua_State* L) { return checkStatement(L, 1), pushIterator(L, 1, RowShape::Named, false); }
int statementUrows(lua_State* L) { return checkStatement(L, 1), pushIterator(L, 1, RowShape::Values, false); }

// Also frees the statement of a db:rows loop left early by break. It does not touch database, as
// that userdata may be finalized in the same collection cycle.
int statementCollect(lua_State* L)
{
    Statement* statement = toStatement(L, 1);
    if (statement->stmt) sqlite3_finalize(statement->stmt);
    statement->stmt = nullptr;
    return 0;
}

int statementText(lua_State* L)
{
    lua_pushfstring(L, "sqlite statement (%p)", static_cast<void*>(toStatement(L, 1)));
    return 1;
}

// --- databases

int pushDatabase(lua_State* L, const char* path, int flags)
{
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path, &db, flags, nullptr);
    // A failed open usually still yields a connection that holds the message, so the message is
    // pushed before the close. sqlite3_close accepts null.
    if (code != SQLITE_OK) {
        pushFailure(L, db, code);
        sqlite3_close(db);
        return 3;
    }
    Database* database = static_cast<Database*>(lua_newuserdata(L, sizeof(Database)));
    database->db = db;
    luaL_getmetatable(L, kDatabaseType);
    lua_setmetatable(L, -2);
    return 1;
}

int moduleOpen(lua_State* L)
{
    const char* path = luaL_checkstring(L, 1);
    const int flags = static_cast<int>(luaL_optinteger(L, 2, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    return pushDatabase(L, path, flags);
}

int moduleOpenMemory(lua_State* L) { return pushDatabase(L, ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); }

int moduleVersion(lua_State* L) { return lua_pushstring(L, sqlite3_libversion()), 1; }

int moduleComplete(lua_State* L) { return lua_pushboolean(L, sqlite3_complete(luaL_checkstring(L, 1))), 1; }

// sqlite3_close_v2 accepts a connection with unfinalized statements and frees it once the last of
// them is finalized. Nulling db makes a second close return SQLITE_OK and its statements report a
// closed database.
int databaseClose(lua_State* L)
{
    Database* database = toDatabase(L, 1);
    const int code = database->db ? sqlite3_close_v2(database->db) : SQLITE_OK;
    database->db = nullptr;
    lua_pushinteger(L, code);
    return 1;
}

int databaseIsOpen(lua_State* L) { return lua_pushboolean(L, toDatabase(L, 1)->db != nullptr), 1; }

int databaseErrcode(lua_State* L) { return lua_pushinteger(L, sqlite3_errcode(checkDatabase(L, 1)->db)), 1; }

int databaseErrmsg(lua_State* L) { return lua_pushstring(L, sqlite3_errmsg(checkDatabase(L, 1)->db)), 1; }

int databaseLastInsertRowid(lua_State* L)
{
    lua_pushnumber(L, static_cast<lua_Number>(sqlite3_last_insert_rowid(checkDatabase(L, 1)->db)));
    return 1;
}

int databaseChanges(lua_State* L) { return lua_pushinteger(L, sqlite3_changes(checkDatabase(L, 1)->db)), 1; }

int databaseTotalChanges(lua_State* L)
{
    return lua_pushinteger(L, sqlite3_total_changes(checkDatabase(L, 1)->db)), 1;
}

int databaseBusyTimeout(lua_State* L)
{
    Database* database = checkDatabase(L, 1);
    lua_pushinteger(L, sqlite3_busy_timeout(database->db, static_cast<int>(luaL_checkinteger(L, 2))));
    return 1;
}

// The state of one exec with a callback. A failed callback leaves its message on top of the Lua stack.
struct ExecCall {
    lua_State* L;
    bool failed;
};

// Runs once per row and relies on databaseExec having put the callback at stack index 3 and its
// data at 4. A non-zero result makes sqlite3_exec stop with SQLITE_ABORT.
int execRow(void* context, int columns, char** values, char** names)
{
    ExecCall* call = static_cast<ExecCall*>(context);
    lua_State* L = call->L;
    // Six slots: the function, its four arguments and one cell being stored. lua_checkstack
    // reports failure by its result, where luaL_checkstack would raise through SQLite's frames.
    if (!lua_checkstack(L, 6)) {
        lua_pushliteral(L, "exec: no stack space for the callback");
        call->failed = true;
        return 1;
    }
    lua_pushvalue(L, 3);
    lua_pushvalue(L, 4);
    lua_pushinteger(L, columns);
    lua_createtable(L, columns, 0);
    lua_createtable(L, columns, 0);
    for (int i = 0; i < columns; ++i) {
        // Values arrive as text, 42 as "42". A NULL leaves a hole, so the column count gives the
        // width, not the table's length.
        if (values[i]) {
            lua_pushstring(L, values[i]);
        } else {
            lua_pushnil(L);
        }
        lua_rawseti(L, -3, i + 1);
        lua_pushstring(L, names[i]);
        lua_rawseti(L, -2, i + 1);
    }
    // lua_pcall keeps a script error from jumping over SQLite's frames; on failure its message
    // stays on the stack for databaseExec to raise.
    if (lua_pcall(L, 4, 1, 0) != 0) {
        call->failed = true;
        return 1;
    }
    // A callback that returns nothing or a non-number continues the run; a numeric string counts
    // as a number.
    const int stop = lua_isnumber(L, -1) ? static_cast<int>(lua_tointeger(L, -1)) : 0;
    lua_pop(L, 1);
    return stop;
}

int databaseExec(lua_State* L)
{
    Database* database = checkDatabase(L, 1);
    const char* sql = luaL_checkstring(L, 2);
    if (lua_isnoneornil(L, 3)) {
        lua_pushinteger(L, sqlite3_exec(database->db, sql, nullptr, nullptr, nullptr));
        return 1;
    }
    luaL_checktype(L, 3, LUA_TFUNCTION);
    // Fixes the layout execRow reads: callback at 3, data at 4 (nil when not given), extra
    // arguments dropped.
    lua_settop(L, 4);
    ExecCall call{L, false};
    const int code = sqlite3_exec(database->db, sql, execRow, &call, nullptr);
    if (call.failed) return lua_error(L);
    lua_pushinteger(L, code);
    return 1;
}

int databasePrepare(lua_State* L)
{
    Database* database = checkDatabase(L, 1);
    const int code = newStatement(L, database, 2);
    return code == SQLITE_OK ? 1 : pushFailure(L, database->db, code);
}

// Bad SQL raises here, before any iteration. The new statement is on top of the stack, so
// lua_gettop gives its index; it is marked owned because the script gets no handle to finalize.
int databaseIterate(lua_State* L, RowShape shape)
{
    Database* database = checkDatabase(L, 1);
    if (newStatement(L, database, 2) != SQLITE_OK) return luaL_error(L, "%s", sqlite3_errmsg(database->db));
    return pushIterator(L, lua_gettop(L), shape, true);
}

int databaseRows(lua_State* L) { return databaseIterate(L, RowShape::Array); }
int databaseNrows(lua_State* L) { return databaseIterate(L, RowShape::Named); }
int databaseUrows(lua_State* L) { return databaseIterate(L, RowShape::Values); }

// Statements may still hold the connection when the collector reaches the database;
// sqlite3_close_v2 tolerates that order.
int databaseCollect(lua_State* L)
{
    Database* database = toDatabase(L, 1);
    if (database->db) sqlite3_close_v2(database->db);
    database->db = nullptr;
    return 0;
}

int databaseText(lua_State* L)
{
    lua_pushfstring(L, "sqlite database (%p)", static_cast<void*>(toDatabase(L, 1)));
    return 1;
}

// The metatable is its own __index, so one table serves method lookup and the __gc and __tostring
// hooks. With a null name luaL_register fills the table on top of the stack.
void createType(lua_State* L, const char* name, const luaL_Reg* methods)
{
    luaL_newmetatable(L, name);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    luaL_register(L, nullptr, methods);
    lua_pop(L, 1);
}

const luaL_Reg kDatabaseMethods[] = {
    {"close", databaseClose},
    {"isopen", databaseIsOpen},
    {"exec", databaseExec},
    {"prepare", databasePrepare},
    {"rows", databaseRows},
    {"nrows", databaseNrows},
    {"urows", databaseUrows},
    {"errcode", databaseErrcode},
    {"error_code", databaseErrcode},
    {"errmsg", databaseErrmsg},
    {"error_message", databaseErrmsg},
    {"last_insert_rowid", databaseLastInsertRowid},
    {"changes", databaseChanges},
    {"total_changes", databaseTotalChanges},
    {"busy_timeout", databaseBusyTimeout},
    {"__gc", databaseCollect},
    {"__tostring", databaseText},
    {nullptr, nullptr},
};

const luaL_Reg kStatementMethods[] = {
    {"step", statementStep},
    {"reset", statementReset},
    {"finalize", statementFinalize},
    {"isopen", statementIsOpen},
    {"bind", statementBind},
    {"bind_values", statementBindValues},
    {"bind_names", statementBindNames},
    {"bind_parameter_count", statementParameterCount},
    {"bind_parameter_name", statementParameterName},
    {"columns", statementColumns},
    {"get_name", statementName},
    {"get_value", statementValue},
    {"get_names", statementNames},
    {"get_unames", statementUnames},
    {"get_values", statementValues},
    {"get_named_values", statementNamedValues},
    {"get_uvalues", statementUvalues},
    {"rows", statementRows},
    {"nrows", statementNrows},
    {"urows", statementUrows},
    {"last_insert_rowid", statementLastInsertRowid},
    {"__gc", statementCollect},
    {"__tostring", statementText},
    {nullptr, nullptr},
};

const struct {
    const char* name;
    int value;
} kConstants[] = {
    {"OK", SQLITE_OK}, {"ERROR", SQLITE_ERROR}, {"INTERNAL", SQLITE_INTERNAL}, {"PERM", SQLITE_PERM},
    {"ABORT", SQLITE_ABORT}, {"BUSY", SQLITE_BUSY}, {"LOCKED", SQLITE_LOCKED}, {"NOMEM", SQLITE_NOMEM},
    {"READONLY", SQLITE_READONLY}, {"INTERRUPT", SQLITE_INTERRUPT}, {"IOERR", SQLITE_IOERR},
    {"CORRUPT", SQLITE_CORRUPT}, {"NOTFOUND", SQLITE_NOTFOUND}, {"FULL", SQLITE_FULL},
    {"CANTOPEN", SQLITE_CANTOPEN}, {"PROTOCOL", SQLITE_PROTOCOL}, {"EMPTY", SQLITE_EMPTY},
    {"SCHEMA", SQLITE_SCHEMA}, {"TOOBIG", SQLITE_TOOBIG}, {"CONSTRAINT", SQLITE_CONSTRAINT},
    {"MISMATCH", SQLITE_MISMATCH}, {"MISUSE", SQLITE_MISUSE}, {"NOLFS", SQLITE_NOLFS}, {"AUTH", SQLITE_AUTH},
    {"FORMAT", SQLITE_FORMAT}, {"RANGE", SQLITE_RANGE}, {"NOTADB", SQLITE_NOTADB}, {"ROW", SQLITE_ROW},
    {"DONE", SQLITE_DONE}, {"OPEN_READONLY", SQLITE_OPEN_READONLY}, {"OPEN_READWRITE", SQLITE_OPEN_READWRITE},
    {"OPEN_CREATE", SQLITE_OPEN_CREATE},
};

}  // namespace

int LuaSqliteModule::open(lua_State* L)
{
    // Both metatables must exist before a script opens a database, since pushDatabase and
    // newStatement look them up by name.
    createType(L, kDatabaseType, kDatabaseMethods);
    createType(L, kStatementType, kStatementMethods);
    static const luaL_Reg functions[] = {
        {"open", moduleOpen},
        {"open_memory", moduleOpenMemory},
        {"version", moduleVersion},
        {"complete", moduleComplete},
        {nullptr, nullptr},
    };
    // Sets the global sqlite3 and leaves its table on the stack, where the loop adds the constants
    // and open returns it.
    luaL_register(L, "sqlite3", functions);
    for (const auto& constant : kConstants) {
        lua_pushinteger(L, constant.value);
        lua_setfield(L, -2, constant.name);
    }
    return 1;
}
