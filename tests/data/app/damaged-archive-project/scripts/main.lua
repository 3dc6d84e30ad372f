-- Its framework archive is damaged: the launch reports it and still runs this script.
print("damaged-archive-project: the main script ran")
os.exit(4)
