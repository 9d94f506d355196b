#include "registers/PesquisaVendedor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

TForm_PesquisaVendedor::TForm_PesquisaVendedor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_PesquisaVendedor"));
    setWindowTitle(QStringLiteral("Selecione um Vendedor"));
    ClientDataSet_Vendedor = new data::ClientDataSet(this);
    ClientDataSet_Vendedor->setObjectName(QStringLiteral("ClientDataSet_Vendedor"));
    ClientDataSet_Vendedor->setRemoteServer(&shell::BrokerLicenca());
    ClientDataSet_Vendedor->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Vendedor->setCommandText(QStringLiteral("Select Filial, Vendedor, Nome From VENDEDOR Order by Nome"));
    shell::AbreComEspera(*ClientDataSet_Vendedor, QString());

    auto *raiz = new QVBoxLayout(this);
    DBGrid_Vendedor = shell::CriaGradeConsulta(this, ClientDataSet_Vendedor,
                                               {{QStringLiteral("Filial"), {}, 50, {}},
                                                {QStringLiteral("Vendedor"), {}, 70, {}},
                                                {QStringLiteral("Nome"), {}, 300, {}}},
                                               QStringLiteral("DBGrid_Vendedor"));
    raiz->addWidget(DBGrid_Vendedor, 1);
    raiz->addLayout(shell::LinhaOkCancelar(this, Button_OK, Button_Cancelar));
    Button_OK->setEnabled(ClientDataSet_Vendedor->active() && !ClientDataSet_Vendedor->isEmpty());
    connect(DBGrid_Vendedor, &QTableView::doubleClicked, this, &QDialog::accept);
    resize(460, 360);
}

void TForm_PesquisaVendedor::SelecionaVendedor(QString &Nome, QString &Codigo)
{
    Nome.clear();
    Codigo.clear();
    TForm_PesquisaVendedor dlg(QApplication::activeWindow());
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Vendedor->active() || dlg.ClientDataSet_Vendedor->isEmpty())
        return;
    const data::ClientDataSet *v = dlg.ClientDataSet_Vendedor;
    Nome = v->fieldByName(QStringLiteral("Nome"))->asString();
    Codigo = v->fieldByName(QStringLiteral("Filial"))->asString().left(2) + u'-' +
             v->fieldByName(QStringLiteral("Vendedor"))->asString().left(3);
}

} // namespace cv::registers
