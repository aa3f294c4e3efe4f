#include "platform/window/ViewModelBase.h"

#include "platform/Messenger.h"

#include <QQmlComponent>

namespace Platform {

void ViewModelBase::Uninit()
{
    Unsubscribe(this);
}

void ViewModelBase::classBegin()
{
    // Component.onDestruction, which comes when the layout is unloaded and so ahead of its deferred deletion. Its class
    // is private to Qt, hence the connection by name.
    connect(qmlAttachedPropertiesObject<QQmlComponent>(this), SIGNAL(destruction()), this, SLOT(Uninit()));
}

void ViewModelBase::componentComplete()
{
    Init();
}

} // namespace Platform
