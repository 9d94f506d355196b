/*
 * Asks for the destination branch and the series of a manifest, offering what the operational
 * server has for the origin branch. The lists are read when the dialog is first shown, and that
 * decides whether OK can be used. The choice is copied out when the dialog closes, so the caller
 * reads filialDestino and serie after that and checks the dialog's result first.
 */
#include "loads/assembly/MontagemCargaManifestoParametros.h"

#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::loads {

// The connection is kept, not owned, and is used at the first show. The origin is trimmed to match
// the trimmed codes it is compared with later.
TForm_MontagemCargaManifestoParametros::TForm_MontagemCargaManifestoParametros(data::ProviderConnection *operacional,
                                                                               const QString &filialDeOrigem, QWidget *parent)
    : QDialog(parent), m_operacional(operacional), m_origem(filialDeOrigem.trimmed())
{
    setObjectName(QStringLiteral("Form_MontagemCargaManifestoParametros"));
    setWindowTitle(QString::fromUtf8("Parâmetros para geração do manifesto"));
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    raiz->addLayout(campos);
    ComboBox_FilialDestino = new QComboBox(this);
    ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
    ComboBox_Serie = new QComboBox(this);
    ComboBox_Serie->setObjectName(QStringLiteral("ComboBox_Serie"));
    campos->addRow(QStringLiteral("Filial destino"), ComboBox_FilialDestino);
    campos->addRow(QString::fromUtf8("Série"), ComboBox_Serie);
    auto *botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    botoes->addStretch();
    BitBtn_Ok = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    botoes->addWidget(BitBtn_Ok);
    botoes->addWidget(BitBtn_Cancelar);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_MontagemCargaManifestoParametros::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_lido)
        return;
    // Set before the queries, so that showing the dialog again neither reads twice nor doubles the
    // items.
    m_lido = true;
    const data::DataPacket filiais =
        registers::consulta(m_operacional, QStringLiteral("Select Filial, Sigla From FILIAL where Filial<>'FR' Order by Filial"));
    // The origin is left out here, since a manifest's destination has to be another branch.
    for (const data::Row &r : filiais.rows)
        if (r.value(0).toString().trimmed() != m_origem)
            ComboBox_FilialDestino->addItem(r.value(0).toString().trimmed() + QStringLiteral(" - ") + r.value(1).toString().trimmed());
    const data::DataPacket series = registers::consulta(
        m_operacional,
        QStringLiteral("select Serie, Descricao from FormularioSerieFilial where filial = :Filial and tipodeformulario='MANIFESTO DE VIAGEM'"),
        {data::Param{QStringLiteral("Filial"), m_origem}});
    for (const data::Row &r : series.rows)
        ComboBox_Serie->addItem(r.value(0).toString().trimmed());
    // A single option is already selected by the combo box, so there is nothing to choose and the
    // box is locked; its text can still be read.
    ComboBox_FilialDestino->setEnabled(ComboBox_FilialDestino->count() > 1);
    ComboBox_Serie->setEnabled(ComboBox_Serie->count() > 1);
    // OK needs an option in both lists; otherwise only cancelling is left.
    BitBtn_Ok->setEnabled(ComboBox_Serie->count() > 0 && ComboBox_FilialDestino->count() > 0);
    if (ComboBox_Serie->count() == 0)
        ui::messageBox(QString::fromUtf8("Não há série de manifesto cadastrada para essa filial"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
}

// Both accept and reject come through here, so the fields are filled on cancelling too. The branch
// is cut from the start of the item's text: "01 - ABC" gives "01".
void TForm_MontagemCargaManifestoParametros::done(int r)
{
    m_destino = ComboBox_FilialDestino->currentText().left(2);
    m_serie = ComboBox_Serie->currentText().left(12);
    QDialog::done(r);
}

} // namespace cv::loads
