return { button = require('ui.button') }
