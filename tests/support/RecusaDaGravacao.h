#pragma once
// A dataset's pending changes sent to the server: the refusal as it came back, thrown or through
// the reconcile, or empty when every row was stored.
#include "platform/data/ClientDataSet.h"

namespace cv::test {

inline QString recusaDaGravacao(data::ClientDataSet &ds)
{
    QString recusa;
    ds.onReconcileError = [&recusa](data::ReconcileEvent &e) {
        recusa = e.error.message;
        return data::ReconcileAction::Cancel;
    };
    try {
        ds.applyUpdates(0);
    } catch (const data::RemoteError &e) {
        recusa = e.message();
    }
    ds.onReconcileError = {};
    return recusa;
}

} // namespace cv::test
