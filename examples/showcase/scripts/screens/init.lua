-- The showcase's screens, in menu order: each name is a module scripts/screens/<name>.lua returning
-- {title = ..., colour = {r, g, b}, create = function(back) return layer end}, where back() returns to the menu.
return {
    "colours",
    "server",
    "physics",
    "text",
    "algorithms",
    "update",
    "modules",
    "actions",
    "transitions",
    "gif",
    "controls",
    "scenefile",
    "dialog",
    "widgets",
    "effects",
}
