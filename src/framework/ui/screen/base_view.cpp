/*
 * Sets up a view's dispatcher and loader before its listeners are added; an Init override that
 * skips the base leaves both null.
 */
#include "framework/ui/screen/base_view.h"

#include "framework/res/dynamic_asset_loader.h"

namespace tarvexo {

BaseView::BaseView() = default;

BaseView::~BaseView() = default;

void BaseView::OnCreated() {
    Init();
    AddListener();
}

void BaseView::Init() {
    modelDispatcher = &ModelDispatcher::Instance();
    loader = Create<DynamicAssetLoader>();
}

void BaseView::Dispose() {
    if (loader) loader->Dispose();
}

}  // namespace tarvexo
