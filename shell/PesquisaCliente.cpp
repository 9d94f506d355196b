#include "shell/PesquisaCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

TForm_PesquisaCliente::TForm_PesquisaCliente(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_PesquisaCliente"));
    setWindowTitle(QStringLiteral("Selecionar Cliente"));
    ClientDataSet_Cliente = new data::ClientDataSet(this);
    ClientDataSet_Cliente->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Cliente->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Cliente->setCommandText(QStringLiteral("Select Cnpj,RazaoSocial From Cliente Where 1 = 2"));
    AbreComEspera(*ClientDataSet_Cliente, QString());

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Cliente")));
    MaskEdit_Cliente = new ui::MaskEdit;
    MaskEdit_Cliente->setUpperCase(true);
    linha->addWidget(MaskEdit_Cliente, 1);
    CheckBox_Incremental = new QCheckBox(QStringLiteral("Incremental"));
    linha->addWidget(CheckBox_Incremental);
    raiz->addLayout(linha);
    DBGrid_Cliente = CriaGradeConsulta(this, ClientDataSet_Cliente,
                                       {{QStringLiteral("Cnpj"), {}, 130, {}}, {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 320, {}}},
                                       QStringLiteral("DBGrid_Cliente"));
    raiz->addWidget(DBGrid_Cliente, 1);
    raiz->addLayout(LinhaOkCancelar(this, Button_OK, Button_Cancelar));

    connect(MaskEdit_Cliente, &QLineEdit::editingFinished, this, [this] { MaskEdit_ClienteExit(); });
    InstalaTeclasDeConsulta(this, nullptr, 0, 0);
    resize(520, 380);
}

void TForm_PesquisaCliente::MaskEdit_ClienteExit()
{
    const QString texto = MaskEdit_Cliente->value().trimmed();
    if (texto.isEmpty())
        return;
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->params().clear();
    ClientDataSet_Cliente->setCommandText(QStringLiteral("Select Cnpj, RazaoSocial From Cliente Where RazaoSocial Like :RazaoSocial")
                                          + QLatin1String(ClausulaEscape));
    ClientDataSet_Cliente->setParam(QStringLiteral("RazaoSocial"),
                                    CheckBox_Incremental->isChecked() ? u'%' + EscapaLike(texto) + u'%' : EscapaLike(texto) + u'%');
    const bool achou = AbreComEspera(*ClientDataSet_Cliente, QString());
    Button_OK->setEnabled(achou);
    if (!achou) {
        if (ClientDataSet_Cliente->active())
            ui::showMessage(QStringLiteral("Cliente não Encontrado"));
        MaskEdit_Cliente->setFocus();
    } else if (ClientDataSet_Cliente->recordCount() == 1) {
        Button_OK->setFocus();
    } else {
        DBGrid_Cliente->setFocus();
    }
}

void TForm_PesquisaCliente::SelecionaCliente(QString &RazaoSocial, QString &Cnpj)
{
    RazaoSocial.clear();
    Cnpj.clear();
    TForm_PesquisaCliente dlg(QApplication::activeWindow());
    dlg.MaskEdit_Cliente->setFocus();
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Cliente->active() || dlg.ClientDataSet_Cliente->isEmpty())
        return;
    RazaoSocial = dlg.ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString();
    Cnpj = dlg.ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString();
}

} // namespace cv::shell
