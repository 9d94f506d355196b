/*
 * Collects a branch, a client choice and a date range, then prints the matching documents as a
 * text job. The constructor builds and wires the filter widgets, escolheCliente fills the two
 * read-only client boxes from a look-up, and Imprimir reads the CNPJ back from its box, so that
 * box is where the chosen client is kept. Printing runs in order: filter, selection, conversion
 * into documents, text job. When abreSelecao answers false, the run ends before the job.
 */
#include "delivery/reports/RelComprovanteAberto.h"

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

namespace cv::delivery {

namespace cp = comprovantes;

TForm_RelComprovanteAberto::TForm_RelComprovanteAberto(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                       QWidget *parent)
    : TelaDeComprovantes("Form_RelComprovanteAberto", QString::fromUtf8("Relação de Documentos sem Data de Entrega"), licenca,
                         operacional, parent)
{
    ClientDataSet_Cliente = new data::ClientDataSet(this);
    ClientDataSet_Cliente->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    ClientDataSet_Cliente->setRemoteServer(m_operacional);
    ClientDataSet_Cliente->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    ComboBox_Filial = campo(QStringLiteral("Filial Destino"), combo("ComboBox_Filial"));
    ComboBox_PesquisarPor = campo(QStringLiteral("Pesquisar por"), combo("ComboBox_PesquisarPor"));
    // The order of the two entries matters: the handler connected below and Imprimir both take
    // index 0 to mean one client.
    ComboBox_PesquisarPor->addItems({QStringLiteral("UM CLIENTE ESPECIFICO"), QStringLiteral("TODOS OS CLIENTES")});
    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *cliente = new QHBoxLayout(Panel_Cliente);
    cliente->setContentsMargins(0, 0, 0, 0);
    SpeedButton_Cliente = new QToolButton(Panel_Cliente);
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setText(QStringLiteral("..."));
    SpeedButton_Cliente->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    DBEdit_Cnpj = new QLineEdit(Panel_Cliente);
    DBEdit_Cnpj->setObjectName(QStringLiteral("DBEdit_Cnpj"));
    DBEdit_Cnpj->setReadOnly(true);
    DBEdit_RazaoSocial = new QLineEdit(Panel_Cliente);
    DBEdit_RazaoSocial->setObjectName(QStringLiteral("DBEdit_RazaoSocial"));
    DBEdit_RazaoSocial->setReadOnly(true);
    DBEdit_RazaoSocial->setMinimumWidth(280);
    cliente->addWidget(SpeedButton_Cliente);
    cliente->addWidget(DBEdit_Cnpj);
    cliente->addWidget(DBEdit_RazaoSocial, 1);
    campo(QStringLiteral("Cliente"), Panel_Cliente);
    CheckBox_De = marca("CheckBox_De", QStringLiteral("De"), false);
    DateEdit_De = campoDeData("DateEdit_De");
    // Disabled by hand to match the unchecked box, because toggled fires on a change of state and
    // not for the initial one.
    DateEdit_De->setEnabled(false);
    linha(QString(), CheckBox_De);
    campo(QString(), DateEdit_De);
    DateEdit_Ate = campo(QString::fromUtf8("Até"), campoDeData("DateEdit_Ate"));
    // Imprimir passes on the first two characters of the entry, so "TODAS" reaches the selection
    // as "TO". A change to this text must keep those two letters in step with
    // documentosSemDataDeEntrega.
    ComboBox_Filial->addItems(filiais() << QStringLiteral("TODAS"));
    ComboBox_Filial->setCurrentIndex(0);

    connect(CheckBox_De, &QCheckBox::toggled, DateEdit_De, &QWidget::setEnabled);
    // Connected after the entries were added, so filling the list does not run this handler and
    // move the focus while the screen is being built.
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this](int i) {
        mostraCliente(Panel_Cliente, i == 0);
        if (i == 0)
            SpeedButton_Cliente->setFocus();
    });
    connect(SpeedButton_Cliente, &QToolButton::clicked, this, [this] {
        escolheCliente(shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")));
    });
    resize(640, 280);
}

void TForm_RelComprovanteAberto::escolheCliente(const QString &cnpj)
{
    // The cut comes before the trim, so leading blanks use up part of the 20 characters. A
    // formatted CNPJ such as 12.345.678/0001-90 takes 18 and still fits with two blanks in front.
    const QString c = cnpj.left(20).trimmed();
    if (c.isEmpty())
        return;
    shell::AbreConsulta(*ClientDataSet_Cliente, QString::fromUtf8(cp::consultas::ClienteDoAberto), {{QStringLiteral("Cnpj"), c}});
    // A CNPJ that finds no row empties both boxes, so the previous client does not stay behind as
    // the filter of the next print.
    const bool achou = ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty();
    DBEdit_Cnpj->setText(achou ? ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() : QString());
    DBEdit_RazaoSocial->setText(achou ? ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed()
                                      : QString());
}

void TForm_RelComprovanteAberto::Imprimir()
{
    const shell::TConfig &config = shell::Config();
    cp::FiltroDoAberto f;
    f.filialDestino = ComboBox_Filial->currentText().left(2);
    f.filialDaSessao = config.Filial;
    // The CNPJ is copied below whichever mode is selected; umCliente is what tells the selection
    // whether one client was asked for.
    f.umCliente = ComboBox_PesquisarPor->currentIndex() == 0;
    f.remetente = DBEdit_Cnpj->text().trimmed();
    // Unchecked, f.de keeps its default value, and the same value goes to the print heading
    // further down.
    if (CheckBox_De->isChecked())
        f.de = DateEdit_De->date();
    f.ate = DateEdit_Ate->date();
    // Read once and used for both the selection and the printed date, so the two agree even if
    // midnight passes between them.
    f.agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();

    data::ClientDataSet relatorio;
    relatorio.setObjectName(QStringLiteral("ClientDataSet_Relatorio"));
    if (!abreSelecao(relatorio, m_operacional, cp::documentosSemDataDeEntrega(f), QStringLiteral("Aguarde... Pesquisando Notas Fiscais")))
        return;
    const QList<cp::DocumentoAberto> docs = cp::documentosAbertos(relatorio.data());
    // The lambda borrows docs, f and config by reference, so it has to run before Imprimir
    // returns.
    imprimeTexto(cp::configuracaoDosAbertos(), [&](print::TextJob &job) {
        cp::imprimeAbertos(job, {config.RazaoSocial, config.Login, f.agora.date(), f.de, f.ate}, docs);
    });
}

void registraTelaDeDocumentosSemEntrega()
{
    ui::registerScreen(QStringLiteral("TForm_RelComprovanteAberto"), [] { return new TForm_RelComprovanteAberto; });
}

} // namespace cv::delivery
