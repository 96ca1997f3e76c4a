/*
 * Registers the special offers type, adding no fields or methods here.
 */
#include "game/ui/menus/UISpecialOffersCategoryController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UISpecialOffersCategoryController,
                  "Vorta.UISpecialOffersCategoryController") {}
