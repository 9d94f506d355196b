/*
 * Lets the user pick one occurrence code in a modal dialog. The constructor builds the window and
 * loads the whole look-up list; Pesquisar then reopens the same dataset with a narrower query, so
 * the grid, the OK button and the final reading all depend on one dataset. SelecionaOcorrencia
 * keeps the dialog on its stack and reads the current row after an accepted close, before the
 * dialog and its dataset are destroyed.
 */
#include "delivery/occurrences/ConsultaOcorrencia.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::delivery {

TForm_ConsultaOcorrencia::TForm_ConsultaOcorrencia(remote::ConnectionBroker *operacional, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaOcorrencia"));
    setWindowTitle(QString::fromUtf8("Consulta de Ocorrências"));
    ClientDataSet_Ocorrencia = new data::ClientDataSet(this);
    ClientDataSet_Ocorrencia->setObjectName(QStringLiteral("ClientDataSet_Ocorrencia"));
    ClientDataSet_Ocorrencia->setRemoteServer(brokerOperacional(operacional));
    ClientDataSet_Ocorrencia->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QString::fromUtf8("Descrição da Ocorr...")));
    Edit_Descricao = new ui::MaskEdit;
    Edit_Descricao->setObjectName(QStringLiteral("Edit_Descricao"));
    Edit_Descricao->setUpperCase(true);
    linha->addWidget(Edit_Descricao, 1);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    linha->addWidget(BitBtn_Pesquisar);
    raiz->addLayout(linha);
    DBGrid_Ocorrencia = shell::CriaGradeConsulta(this, ClientDataSet_Ocorrencia,
                                                 {{QStringLiteral("CodigoDaOcorrencia"), QString::fromUtf8("Código"), 90, {}},
                                                  {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 380, {}}},
                                                 QStringLiteral("DBGrid_Ocorrencia"));
    raiz->addWidget(DBGrid_Ocorrencia, 1);
    // Both button pointers are null until this call sets them, so it has to come before their
    // names are given and before the field-exit list that mentions BitBtn_Cancelar.
    raiz->addLayout(shell::LinhaOkCancelar(this, BitBtn_Ok, BitBtn_Cancelar));
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ConsultaOcorrencia::Pesquisar);
    ui::onFieldExit(Edit_Descricao, [this] { BitBtn_Pesquisar->setFocus(); }, {BitBtn_Pesquisar, BitBtn_Cancelar});
    ui::tabOnEnter(Edit_Descricao);
    shell::InstalaTeclasDeConsulta(this, nullptr, 0, 0);
    resize(560, 380);

    // OK starts enabled only if the list opened and holds a row; isEmpty is not asked when the
    // opening failed.
    BitBtn_Ok->setEnabled(shell::AbreConsulta(*ClientDataSet_Ocorrencia, QString::fromUtf8(consulta::OcorrenciasDoLookup), {})
                          && !ClientDataSet_Ocorrencia->isEmpty());
}

void TForm_ConsultaOcorrencia::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The zero timer sets the focus once control is back in the event loop, after the show event
    // has ended. With Edit_Descricao as its context, the call is dropped if the field is destroyed
    // first.
    QTimer::singleShot(0, Edit_Descricao, [this] { Edit_Descricao->setFocus(); });
}

void TForm_ConsultaOcorrencia::Pesquisar()
{
    // The typed text is trimmed, escaped and wrapped in wildcards: AVARIA is searched as %AVARIA%,
    // and an empty field as %%, which matches every description that is not null.
    const bool abriu = shell::AbreConsulta(
        *ClientDataSet_Ocorrencia, QString::fromUtf8(consulta::PesquisaDoLookup),
        {{QStringLiteral("SerieDaOcorrencia"), QStringLiteral("001")},
         {QStringLiteral("Descricao"), u'%' + shell::EscapaLike(Edit_Descricao->value().trimmed()) + u'%'},
         {QStringLiteral("CodigoDaOcorrencia"), QLatin1String(consulta::CodigoDeEntregaNormal)}});
    const bool linhas = abriu && !ClientDataSet_Ocorrencia->isEmpty();
    BitBtn_Ok->setEnabled(linhas);
    // The not-found message is only for a query that ran and returned nothing; a failed opening
    // just sends the focus back to the field.
    if (!linhas) {
        if (abriu)
            ui::showMessage(QString::fromUtf8("OcorrÊncia não Cadastrada"));
        Edit_Descricao->setFocus();
    } else if (ClientDataSet_Ocorrencia->recordCount() == 1) {
        // A single hit leaves nothing to choose, so Enter can confirm at once; with several rows
        // the focus goes to the grid instead.
        BitBtn_Ok->setFocus();
    } else {
        DBGrid_Ocorrencia->setFocus();
    }
}

void SelecionaOcorrencia(QString &Codigo, QString &Codigo2, remote::ConnectionBroker *operacional)
{
    // Cleared before the dialog runs, so the early return leaves both empty whatever the caller
    // passed in.
    Codigo.clear();
    Codigo2.clear();
    TForm_ConsultaOcorrencia dlg(operacional, QApplication::activeWindow());
    // Acceptance alone is not enough: the fields are read from the current record, so the dataset
    // must be open and hold one.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Ocorrencia->active() || dlg.ClientDataSet_Ocorrencia->isEmpty())
        return;
    Codigo = dlg.ClientDataSet_Ocorrencia->fieldByName(QStringLiteral("CodigoDaOcorrencia"))->asString();
    Codigo2 = Codigo;
}

} // namespace cv::delivery
