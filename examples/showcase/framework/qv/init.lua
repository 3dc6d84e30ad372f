-- The showcase's framework: the helpers every screen uses. It ships as res/framework_precompiled.zip (packed from
-- this folder at build time), so `require("qv")` finds it in the archive the launch preloaded.
local qv = {}

qv.display = require("qv.display")
qv.menu = require("qv.menu")
qv.slicer = require("qv.slicer")

return qv
