/*
 * Keeps one client dataset in step with a CNPJ box and the name beside it. A number that is typed
 * or picked goes through reabre, which reruns the query and writes the name. Leaving the box runs
 * sai, which falls back on pesquisa when reabre finds no row; the button goes straight to
 * pesquisa.
 */
#include "billing/relatorios/CampoDoCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cv::billing::relatorios {

CampoDoCliente::CampoDoCliente(QWidget *tela, QFormLayout *criterios, remote::ConnectionBroker *broker, const QString &sql)
    : QObject(tela)
{
    MaskEdit_Cnpj = new ui::MaskEdit(tela);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
    MaskEdit_Cnpj->setCnpjCpf(true);
    SpeedButton_Cliente = new QPushButton(QStringLiteral("..."), tela);
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setFixedWidth(28);
    DBEdit_Cliente = new QLineEdit(tela);
    DBEdit_Cliente->setObjectName(QStringLiteral("DBEdit_Cliente"));
    DBEdit_Cliente->setReadOnly(true);
    DBEdit_Cliente->setMinimumWidth(320);
    linha = new QHBoxLayout;
    linha->addWidget(MaskEdit_Cnpj);
    linha->addWidget(SpeedButton_Cliente);
    linha->addWidget(DBEdit_Cliente, 1);
    criterios->addRow(QStringLiteral("Cliente"), linha);
    ClientDataSet_Cliente = registers::novoDataSet(tela, "ClientDataSet_Cliente", broker, QStringLiteral("DataSetProvider_Geral"), sql);
    connect(MaskEdit_Cnpj, &QLineEdit::editingFinished, this, [this] { sai(); });
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, &CampoDoCliente::pesquisa);
}

QString CampoDoCliente::cnpj() const { return MaskEdit_Cnpj->value().trimmed(); }

bool CampoDoCliente::reabre(const QString &cnpj)
{
    // The dataset is closed before its parameter changes, so that open runs the query for the new
    // number. A remote error is shown and returns false before the name box is touched.
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), cnpj);
    try {
        ClientDataSet_Cliente->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    const bool achou = !ClientDataSet_Cliente->isEmpty();
    DBEdit_Cliente->setText(achou ? ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString() : QString());
    return achou;
}

bool CampoDoCliente::sai()
{
    MaskEdit_Cnpj->finishTyping();
    if (reabre(cnpj()))
        return true;
    ui::showMessage(QString::fromUtf8("Cliente não Cadastrado"));
    pesquisa();
    // pesquisa may have reopened the dataset with another client, so the answer is taken from its
    // rows and not from the first reabre.
    return !ClientDataSet_Cliente->isEmpty();
}

void CampoDoCliente::pesquisa()
{
    MaskEdit_Cnpj->setEditMask(QString());
    const QString escolhido = shell::ConsultaClienteBasica(QStringLiteral("CNPJ"), MaskEdit_Cnpj->text(), QStringLiteral("Consultar Cliente")).left(20);
    // A formatted CPF such as 000.000.000-00 has 14 characters; other lengths, including 0 for no
    // choice, get the CNPJ mask. This comes before the early return, so the box never stays
    // without a mask.
    MaskEdit_Cnpj->setEditMask(QLatin1String(escolhido.trimmed().size() == 14 ? ui::masks::Cpf : ui::masks::Cnpj));
    if (escolhido.trimmed().isEmpty())
        return;
    MaskEdit_Cnpj->setValue(escolhido.trimmed());
    reabre(escolhido.trimmed());
}

} // namespace cv::billing::relatorios
