return { value = 'part' }
