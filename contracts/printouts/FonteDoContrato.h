#pragma once
// The loaded contract (TForm_Cfv) as what a text layout reads. The record is the contract row;
// "Dataset.Field" names a field of another dataset of the holder ("Motorista.Nome" reads
// ClientDataSet_Motorista) and "Sessao.Field" the session record; the lists are the entries
// ("Lancamento"), the observation lines ("Observacao") and the trip's manifests
// ("ViagemManifesto"). An empty dataset reads as empty text and zero.

#include "platform/print/DataSetLayoutSource.h"

namespace cv::shell { struct TConfig; }

namespace cv::contracts::printouts {

class TForm_Cfv;

class FonteDoContrato : public print::layout::DataSetLayoutSource {
public:
    FonteDoContrato(TForm_Cfv &form, const shell::TConfig &config);

    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;

    TForm_Cfv &form() const { return m_form; }
    const shell::TConfig &config() const { return m_config; }

private:
    TForm_Cfv &m_form;
    const shell::TConfig &m_config;
};

} // namespace cv::contracts::printouts
