#!/bin/sh
# A sample program for a Run gadget: notes when it ran and from which folder.
echo "Hello from $(pwd) at $(date)" >> hello.log
