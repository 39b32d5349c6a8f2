// The writers of the resource file formats live in this folder, one unit per format.
