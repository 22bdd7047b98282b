/*
 * Switches pooled components on and off through their nodes, and sends an ended one to the pool,
 * or just hides it when no manager is loaded.
 */
#include "framework/pool/PoolObject.h"

#include "engine/scene/Fields.h"
#include "framework/pool/PoolManager.h"

namespace {

const RegisterComponent<PoolObject_01> PoolObject_01Type("PoolObject_01");

}  // namespace

void IPoolObject::SetActive(bool isEnable) {
    GetNode().SetActive(isEnable);
}

void IPoolObject::End() {
    if (PoolManager::IsLoad()) {
        PoolManager::Instance().OnAddPool(this);
    } else {
        SetActive(false);
    }
}

void PoolObject_01::Fields(FieldList& fields) {
    fields("PosTf", PosTf);
}
