#pragma once
// The dialogue-page player every story scene is built on.
// Placeholder: the page player comes with the story scenes.
#include "framework/shell/screen.h"

class TDialogScreen : public TScreen {};
