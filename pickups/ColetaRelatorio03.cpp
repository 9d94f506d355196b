/*
 * Builds a screen that prints one client's pickup orders for a branch and a period, with the
 * client as sender or as recipient. The client comes from a look-up: BitBtn_ClienteClick() gets a
 * CNPJ and leCliente() keeps that client's row in m_cliente, which later supplies the page header.
 * Imprimir() sends the choices to the pickup server, reads the rows back through a data set, takes
 * the date from the license server and only then opens the print job. A missing branch, an empty
 * result or a remote error ends it with a message before anything is printed.
 */
#include "pickups/ColetaRelatorio03.h"
#include "platform/ui/DateEdit.h"

#include "pickups/Consultas.h"
#include "pickups/RelatoriosDeColeta.h"
#include "pickups/TelaDeRelatorioDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::pickups {

using namespace relatorio;

// Widgets are created first, then the branches are read, and the signals are connected last.
// Closing the form deletes it, so it must be created with new.
TForm_ColetaRelatorio03::TForm_ColetaRelatorio03(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_coleta(brokerDoRelatorioColeta(coleta)), m_licenca(brokerDoRelatorioLicenca(licenca))
{
    setObjectName(QStringLiteral("Form_ColetaRelatorio03"));
    setWindowTitle(QString::fromUtf8("Relatório de Coletas Emitidas do Cliente num Período"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = botaoDoRelatorio(barra, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    ToolButton_Ajuda = botaoDoRelatorio(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botaoDoRelatorio(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();
    raiz->addLayout(barra);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Filial emitente")), 0, 0);
    DBLookupComboBox_Filial = new QComboBox;
    DBLookupComboBox_Filial->setObjectName(QStringLiteral("DBLookupComboBox_Filial"));
    g->addWidget(DBLookupComboBox_Filial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Inicial")), 1, 0);
    // Both dates start at today, which makes the period one day long until it is changed.
    DateEdit_DataInicial = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_DataInicial->setObjectName(QStringLiteral("DateEdit_DataInicial"));
    g->addWidget(DateEdit_DataInicial, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Final")), 1, 2);
    DateEdit_DataFinal = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_DataFinal->setObjectName(QStringLiteral("DateEdit_DataFinal"));
    g->addWidget(DateEdit_DataFinal, 1, 3);
    for (QDateEdit *d : {DateEdit_DataInicial, DateEdit_DataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    BitBtn_Cliente = new QPushButton(QString::fromUtf8("Remetente/Destinatário"));
    BitBtn_Cliente->setObjectName(QStringLiteral("BitBtn_Cliente"));
    BitBtn_Cliente->setToolTip(QStringLiteral("Consultar o Cliente"));
    BitBtn_Cliente->setAutoDefault(false);
    g->addWidget(BitBtn_Cliente, 2, 0);
    Label_Cliente = new QLabel;
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));
    g->addWidget(Label_Cliente, 2, 1, 1, 3);
    // Sharing this group box as parent is what makes the two buttons exclude each other.
    // Imprimir() relies on it: it reads only the sender button and takes unmarked to mean
    // recipient.
    auto *radios = new QGroupBox;
    auto *rl = new QHBoxLayout(radios);
    RadioButton_Remetente = new QRadioButton(QStringLiteral("Remetente"));
    RadioButton_Remetente->setObjectName(QStringLiteral("RadioButton_Remetente"));
    RadioButton_Remetente->setChecked(true);
    RadioButton_Destinatario = new QRadioButton(QString::fromUtf8("Destinatário"));
    RadioButton_Destinatario->setObjectName(QStringLiteral("RadioButton_Destinatario"));
    rl->addWidget(RadioButton_Remetente);
    rl->addWidget(RadioButton_Destinatario);
    g->addWidget(radios, 3, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Ordenar pôr:")), 3, 2);
    ComboBox_Ordem = new QComboBox;
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // Imprimir() casts the index to OrdemDoCliente, so the entries must keep the order of that
    // enumeration.
    ComboBox_Ordem->addItems({QStringLiteral("COLETA"), QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO")});
    g->addWidget(ComboBox_Ordem, 3, 3);
    raiz->addLayout(g);
    raiz->addStretch();

    // If the branches cannot be read the form still opens with an empty list. Imprimir() then
    // stops at its branch check.
    try {
        DBLookupComboBox_Filial->addItems(filiaisDoRelatorio(*m_coleta, listaOutrasFiliaisNoCliente(shell::Config().Nivel), QStringLiteral(" - ")));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // a look-up list starts with no branch chosen
    DBLookupComboBox_Filial->setCurrentIndex(-1);

    // Kept in a replaceable function that is called only on the click, so another look-up can be
    // put in after construction.
    consultaCliente = [](const QString &t, const QString &x, const QString &titulo) { return shell::ConsultaClienteBasica(t, x, titulo); };
    connect(BitBtn_Cliente, &QPushButton::clicked, this, &TForm_ColetaRelatorio03::BitBtn_ClienteClick);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("CarroveloxColeta"), QStringLiteral("RelMovimentoPorCliente")); };
    connect(ToolButton_Ajuda, &QPushButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    new TeclasDoRelatorio(this);
    resize(640, 240);
}

void TForm_ColetaRelatorio03::BitBtn_ClienteClick()
{
    // At most 20 characters of the answer are used, enough for a masked CNPJ of 18. An empty
    // answer leaves the client chosen before in place.
    const QString cnpj = consultaCliente(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consultar Cliente")).left(20);
    if (!cnpj.isEmpty())
        leCliente(cnpj);
}

void TForm_ColetaRelatorio03::leCliente(const QString &cnpj)
{
    try {
        const auto r = m_coleta->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::ClienteDoRelatorio),
                                                        {data::Param{QStringLiteral("Cnpj"), cnpj}}, -1});
        // Clearing comes after the query, so a remote error keeps the previous client whole. A
        // query that finds no row does empty the client, the CNPJ and the label together, so the
        // three never describe different clients.
        m_cliente.clear();
        cnpjDoCliente.clear();
        Label_Cliente->clear();
        if (r.packet.rows.isEmpty())
            return;
        // The columns are kept by position: 0 is the CNPJ, 1 the name and 2 to 8 the address parts
        // that Imprimir() copies. A change in the column order of the query has to be matched
        // there.
        for (const QVariant &v : r.packet.rows.first())
            m_cliente << v.toString().trimmed();
        cnpjDoCliente = m_cliente.value(0);
        Label_Cliente->setText(m_cliente.value(1));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

bool TForm_ColetaRelatorio03::Imprimir()
{
    // No branch is chosen when the form opens, so the index is -1 until the user picks one.
    if (DBLookupComboBox_Filial->currentIndex() < 0) {
        ui::showMessage(QStringLiteral("Informe a Filial"));
        return false;
    }
    FiltroDoCliente f;
    // Only the first two characters of the entry are sent as the branch, so the entries have to
    // begin with its code.
    f.filial = DBLookupComboBox_Filial->currentText().left(2);
    f.cnpj = cnpjDoCliente;
    f.inicio = DateEdit_DataInicial->date();
    f.fim = DateEdit_DataFinal->date();
    f.comoRemetente = RadioButton_Remetente->isChecked();
    f.ordem = OrdemDoCliente(qMax(0, ComboBox_Ordem->currentIndex()));
    data::DataPacket linhas;
    QDate hoje;
    try {
        remote::Args a;
        for (const QVariant &v : f.argumentos())
            a << remote::Arg(v);
        // This call carries the filter, and the data set opened next sends no parameters. It must
        // therefore follow the call on the same connection.
        m_coleta->appServer().call(QLatin1String(MetodoColetasDoCliente), a);
        data::ClientDataSet ds;
        ds.setRemoteServer(m_coleta);
        ds.setProviderName(QLatin1String(ProviderRelatorio));
        ds.setPacketRecords(-1);
        ds.open();
        linhas = ds.data();
        // Checked before the date is requested, so an empty period costs no call to the license
        // server.
        if (linhas.rows.isEmpty()) {
            ui::showMessage(QString::fromUtf8("Não há coletas deste cliente filial neste período"));
            return false;
        }
        // Inside the same try block as the search, so a failure here also ends the method before a
        // print job exists.
        hoje = dataDoServidorDoRelatorio(*m_licenca);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    print::TextJob job(configuracaoDoCliente());
    job.open();
    // The job is already open at this point, so when the setup returns false it is given up with
    // abandon() rather than finished with close().
    if (!job.setup()) {
        job.abandon();
        return false;
    }
    CabecalhoDoCliente c;
    c.empresa = shell::Config().RazaoSocial;
    // The period is copied from the filter and not read from the screen again, so the header shows
    // the dates the rows were searched with.
    c.inicio = f.inicio;
    c.fim = f.fim;
    c.impressoEm = hoje;
    // value() gives an empty text for a position the list does not have, so a shorter row leaves
    // header fields blank instead of reading past the end.
    c.cnpj = m_cliente.value(0);
    c.razaoSocial = m_cliente.value(1);
    c.tipoDeEndereco = m_cliente.value(2);
    c.endereco = m_cliente.value(3);
    c.numero = m_cliente.value(4);
    c.bairro = m_cliente.value(5);
    c.cidade = m_cliente.value(6);
    c.uf = m_cliente.value(7);
    c.cep = m_cliente.value(8);
    imprimeColetasDoCliente(job, linhas, c);
    return job.close();
}

} // namespace cv::pickups
