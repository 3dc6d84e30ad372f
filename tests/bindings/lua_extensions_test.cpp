/*
 * Exercises the Lua modules that scripts can require: JSON, zlib, sockets and MIME, the file
 * system, binary packing and SQLite. The checks are Lua chunks full of asserts, run through
 * outcome, which yields "ok" when the chunk completes; any other text fails the test. SetUp leaves
 * two globals for the chunks, the temporary directory as tmp and the helper hex for comparing
 * bytes. Errors that a module should raise are caught inside the chunk with pcall, so they count
 * as expected results.
 */
#include <zlib.h>

#include <string>

#include "BindingTestFixture.h"

namespace {

class LuaExtensionsTest : public BindingTest {
protected:
    void SetUp() override
    {
        BindingTest::SetUp();
        // The chunks are fixed string literals, so the directory, known only at run time, reaches
        // them as a global.
        lua_pushstring(L, tempDir.string().c_str());
        lua_setglobal(L, "tmp");
        // The parentheses around gsub drop its second result, the number of replacements, so hex
        // gives exactly one value. A failed ASSERT in SetUp keeps the test body from running
        // without the helper.
        ASSERT_EQ("ok",
                  outcome("function hex(s) return (s:gsub('.', function(c) return ('%02x'):format(c:byte()) end)) "
                          "end"));
    }
};

TEST_F(LuaExtensionsTest, JsonRoundTrip)
{
    // The name holds a double quote, which the encoder has to escape for the decoder to return it
    // unchanged. Malformed text must raise an error, not return nil.
    EXPECT_EQ("ok", outcome("local cjson = require 'cjson' "
                        "local text = cjson.encode({list = {1, 2.5, 'three'}, name = 'x\\\"y', on = true}) "
                        "local back = cjson.decode(text) "
                        "assert(back.list[2] == 2.5 and back.list[3] == 'three' and back.name == 'x\"y' and back.on) "
                        "assert(not pcall(cjson.decode, '{broken'))"));
}

TEST_F(LuaExtensionsTest, ZlibInflatesWhatNativeCodeCompressed)
{
    const std::string original(2000, 'q');
    // On input size is the capacity of the buffer, and compressBound gives the largest length
    // compress can need. compress then overwrites it with the real length, to which the buffer is
    // cut below.
    uLongf size = compressBound(original.size());
    std::string packed(size, '\0');
    ASSERT_EQ(Z_OK, compress(reinterpret_cast<Bytef*>(&packed[0]), &size,
                             reinterpret_cast<const Bytef*>(original.data()), original.size()));
    packed.resize(size);
    // Compressed data may contain zero bytes, so the length is passed along; a push that stops at
    // the first zero could cut it short.
    lua_pushlstring(L, packed.data(), packed.size());
    lua_setglobal(L, "packed");
    // inflate() returns a function that takes the data and gives the text plus a flag for the end
    // of the stream. Deflating with 'finish' closes the stream, so its output can be inflated in
    // one call.
    EXPECT_EQ("ok", outcome("local zlib = require 'zlib' "
                        "local text, eof = zlib.inflate()(packed) "
                        "assert(text == ('q'):rep(2000) and eof) "
                        "local again = zlib.inflate()(zlib.deflate()('hello hello hello', 'finish')) "
                        "assert(again == 'hello hello hello') "
                        "assert(not pcall(zlib.inflate(), 'not zlib data'))"));
}

TEST_F(LuaExtensionsTest, SocketMimeAndFileSystemModulesLoad)
{
    // Port 0 lets the system choose a free port, so the test cannot clash with a running server;
    // getsockname then reports the chosen one. The port parsed from a URL is a string, hence the
    // comparison with '81'.
    EXPECT_EQ("ok", outcome("local socket = require 'socket' assert(type(socket.gettime()) == 'number') "
                        "assert(require('socket.core') == socket) "
                        "local url = require 'socket.url' assert(url.parse('http://h:81/p?q').port == '81') "
                        "assert(require('socket.http').request) assert(require('ltn12').sink) "
                        "local mime = require 'mime' assert(mime.b64('hi') == 'aGk=') "
                        "local server = assert(socket.bind('127.0.0.1', 0)) "
                        "local _, port = server:getsockname() assert(tonumber(port) > 0) server:close()"));
    EXPECT_EQ("ok", outcome("local lfs = require 'lfs' assert(lfs.mkdir(tmp .. '/made')) "
                        "assert(lfs.attributes(tmp .. '/made', 'mode') == 'directory') "
                        "local found = false for entry in lfs.dir(tmp) do found = found or entry == 'made' end "
                        "assert(found)"));
}

// unpack returns the position after the last byte read and then the values, so value i sits at
// results[i + 1]. '>' and '<' set the byte order until the next such sign: '<H>H' packs 1 and 1 as
// 0100 and 0001. A digit repeats its letter, and spaces are skipped. 'b' reads back unsigned, so
// -1 returns as 255. 'p', 'P' and 'a' put a length of 1, 2 or 8 bytes before the text, while 'A'
// writes none and needs the count, as in 'A3', to be read again.
TEST_F(LuaExtensionsTest, PackAndUnpackFormats)
{
    // format, values, packed bytes, values unpacked (when not the same as packed)
    EXPECT_EQ("ok", outcome(R"(
        require 'pack'
        local cases = {
            {'>h', {-2}, 'fffe'},           {'<h', {-2}, 'feff'},
            {'>H', {65535}, 'ffff'},        {'>i', {1}, '00000001'},
            {'<I', {3735928559}, 'efbeadde'},
            {'b', {-1}, 'ff', {255}},       {'c', {-1}, 'ff'},
            {'>l', {-1}, 'ffffffffffffffff'},
            {'>f', {1.5}, '3fc00000'},      {'>d', {0.1}, '3fb999999999999a'},
            {'z', {'ab'}, '616200'},        {'p', {'ab'}, '026162'},
            {'>P', {'ab'}, '00026162'},     {'>a', {'ab'}, '00000000000000026162'},
            {'>h2 b', {1, 2, 3}, '0001000203'},
            {'<H>H', {1, 1}, '01000001'},
        }
        for _, c in ipairs(cases) do
            local packed = string.pack(c[1], unpack(c[2]))
            assert(hex(packed) == c[3], c[1] .. ' packed ' .. hex(packed))
            local results = {string.unpack(packed, c[1])}
            assert(results[1] == #packed + 1, c[1] .. ' position ' .. tostring(results[1]))
            for i, v in ipairs(c[4] or c[2]) do
                assert(results[i + 1] == v, c[1] .. ' value ' .. i .. ' ' .. tostring(results[i + 1]))
            end
        end
        local _, raw = string.unpack(string.pack('A', 'xyz'), 'A3')
        assert(raw == 'xyz')
        local pos, n = string.unpack(string.pack('n', 3.25), 'n')
        assert(pos == 9 and n == 3.25)
    )"));
}

// Short data ends the reading without an error: the result is the position of the first unread
// byte and whatever values were complete. Three bytes under '>hh' give 1 from the first two bytes
// and position 3, with no second value.
TEST_F(LuaExtensionsTest, UnpackStopsAtShortDataAndBadFormatsAreErrors)
{
    // A start past the end is pulled back to just behind the data, so 10 on a two-byte string
    // gives 3, but a start of 0 is an error. 'p' refuses 256 characters because its one-byte
    // length ends at 255.
    EXPECT_EQ("ok", outcome(R"(
        require 'pack'
        assert(select('#', string.unpack('\1', '>h')) == 1)
        assert(string.unpack('\1', '>h') == 1)
        local pos, a, b = string.unpack('\0\1\0', '>hh')
        assert(pos == 3 and a == 1 and b == nil)
        assert(select(2, string.unpack('abc\0de', 'z')) == 'abc')
        assert(string.unpack('abc', 'z') == 1)            -- no terminator: nothing read
        assert(string.unpack('\5ab', 'p') == 1)           -- the length runs past the data
        local p2, v = string.unpack('\0\1\0\2', '>h', 3)
        assert(p2 == 5 and v == 2)
        assert(string.unpack('ab', 'b', 10) == 3)         -- a start past the end reads nothing
        local function fails(f, ...) local ok, e = pcall(f, ...) return not ok and e end
        assert(fails(string.pack, 'y', 1):find('bad format letter'))
        assert(fails(string.unpack, 'x', 'y'):find('bad format letter'))
        assert(fails(string.pack, 'p', ('x'):rep(256)):find('too long'))
        assert(fails(string.pack, 'i'))
        assert(fails(string.unpack, 'x', 'b', 0))
    )"));
}

// The insert is prepared once and used three times; it must be reset after each step before new
// values are bound. Positions differ by call: bind and the table from get_values count from 1,
// get_value and get_name from 0, so get_value(1) and get_values()[2] are the same column. Binding
// position 2 of a single-parameter statement gives RANGE, while reading a column that does not
// exist raises an error.
TEST_F(LuaExtensionsTest, SqliteCrudAndPreparedStatements)
{
    // bind_names takes its keys without the sign, so s fills :s and n fills $n. The exec callback
    // receives the user data, the column count, the values and the column names, which makes the
    // first row 'b' .. 'name' .. '!' .. 1. It must return 0 to continue; any other number ends
    // exec with ABORT. The blob 'x\0y' shows that a zero byte does not end a bound value.
    EXPECT_EQ("ok", outcome(R"(
        local sqlite3 = require 'lsqlite3'
        local db = assert(sqlite3.open_memory())
        assert(db:exec('CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, score REAL, data BLOB)') == sqlite3.OK)
        local insert = db:prepare('INSERT INTO t(name, score, data) VALUES(?, ?, ?)')
        for i, name in ipairs{'a', 'b', 'c'} do
            assert(insert:bind_values(name, i * 1.5, 'x\0y') == sqlite3.OK)
            assert(insert:step() == sqlite3.DONE)
            assert(insert:reset() == sqlite3.OK)
        end
        assert(insert:finalize() == sqlite3.OK and not insert:isopen())
        assert(db:last_insert_rowid() == 3)

        local seen = {}
        for row in db:nrows('SELECT * FROM t ORDER BY id') do
            seen[#seen + 1] = row.name .. '=' .. row.score
            assert(row.data == 'x\0y')
        end
        assert(table.concat(seen, ',') == 'a=1.5,b=3,c=4.5', table.concat(seen, ','))

        local update = db:prepare('UPDATE t SET score = :s WHERE name = $n')
        assert(update:bind_names{s = 10, n = 'b'} == sqlite3.OK and update:step() == sqlite3.DONE)
        assert(db:changes() == 1)
        update:finalize()
        for id, name, score in db:urows("SELECT id, name, score FROM t WHERE name = 'b'") do
            assert(id == 2 and name == 'b' and score == 10)
        end
        for row in db:rows('SELECT count(*) FROM t') do assert(row[1] == 3) end

        assert(db:exec('DELETE FROM t WHERE id = 1') == sqlite3.OK)
        local names = {}
        assert(db:exec('SELECT name FROM t ORDER BY id', function(data, n, values, columns)
            names[#names + 1] = values[1] .. columns[1] .. data .. n
            return 0
        end, '!') == sqlite3.OK)
        assert(table.concat(names, ',') == 'bname!1,cname!1', table.concat(names, ','))
        assert(db:exec('SELECT name FROM t', function() return 1 end) == sqlite3.ABORT)

        local query = db:prepare('SELECT id, name FROM t ORDER BY id')
        assert(query:columns() == 2 and query:get_name(0) == 'id')
        assert(query:step() == sqlite3.ROW and query:get_value(1) == 'b')
        assert(query:get_named_values().id == 2 and query:get_values()[2] == 'b')
        assert(not pcall(query.get_value, query, 2))
        query:finalize()

        local bind = db:prepare('SELECT ?')
        assert(bind:bind(1, 5) == sqlite3.OK and bind:bind(2, 5) == sqlite3.RANGE)
        assert(not pcall(bind.bind, bind, 1, {}))
        bind:finalize()
        db:close()
    )"));
}

// Failures show up in different ways: prepare returns nil, a code and a message, exec returns a
// code with the text in errmsg, and rows raises an error. An error inside an exec callback passes
// through exec to the caller.
TEST_F(LuaExtensionsTest, SqliteErrorsAndClosedHandles)
{
    // Closing the database succeeds with a statement still open; stepping that statement then
    // raises an error, while finalizing it still returns OK. The second open reads the rows back
    // from disk, where the TEXT columns have turned the numbers 1 and 2 into '1' and '2'. Opening
    // a file in a folder that does not exist fails, as SQLite creates no folders.
    EXPECT_EQ("ok", outcome(R"(
        local sqlite3 = require 'lsqlite3'
        local db = sqlite3.open(tmp .. '/game.db')
        assert(db:exec('CREATE TABLE kv(k TEXT, v TEXT); INSERT INTO kv VALUES(1, 2)') == sqlite3.OK)
        local stmt, code, message = db:prepare('SELECT * FROM missing')
        assert(stmt == nil and code == sqlite3.ERROR and message:find('no such table'), tostring(message))
        assert(db:exec('INSERT INTO nope VALUES(1)') == sqlite3.ERROR and db:errmsg():find('no such table'))
        local ok, e = pcall(db.exec, db, 'SELECT k FROM kv', function() error('callback failed') end)
        assert(not ok and e:find('callback failed'), tostring(e))
        local failing = pcall(function() for row in db:rows('SELECT * FROM missing') do end end)
        assert(not failing)

        local open = db:prepare('SELECT k FROM kv')
        assert(db:close() == sqlite3.OK and not db:isopen())
        local used, closed = pcall(open.step, open)
        assert(not used and closed:find('closed'), tostring(closed))
        assert(open:finalize() == sqlite3.OK)
        assert(not pcall(db.exec, db, 'SELECT 1'))

        local again = sqlite3.open(tmp .. '/game.db')
        for k, v in again:urows('SELECT k, v FROM kv') do assert(k == '1' and v == '2') end
        again:close()
        local none, cantOpen = sqlite3.open(tmp .. '/no/such/folder/x.db')
        assert(none == nil and cantOpen == sqlite3.CANTOPEN)
        assert(sqlite3.complete('SELECT 1;') and not sqlite3.complete('SELECT'))
    )"));
    // A statement and its database dropped together are collected in either order without touching freed memory.
    EXPECT_EQ("ok", outcome("local db = require('lsqlite3').open_memory() local s = db:prepare('SELECT 1') "
                        "db = nil s = nil collectgarbage() collectgarbage()"));
}

}  // namespace
