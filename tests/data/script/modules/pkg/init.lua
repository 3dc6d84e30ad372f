return { part = require('pkg.part').value }
