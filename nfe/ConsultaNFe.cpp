/*
 * Searches the branch's issued NF-e and runs the maintenance actions on the one selected in the
 * grid. Pesquisar fills the grid; the actions then take their invoice from the current row through
 * linhaAtual, which reads the identifiers stored in the grid's items. Situation, cancellation,
 * correction and voiding send those identifiers to the logistics server and pass the returned
 * packet to mostra, which updates the grid and the status line. The DANFE and the saved file start
 * from the stored XML, fetched by xmlDaNota. Remote failures of the calls made here are caught and
 * shown as messages, leaving the window open.
 */
#include "nfe/ConsultaNFe.h"

#include "invoices/NFSaidaImpressao.h"
#include "nfe/ConsultasDaEmissaoNFe.h"
#include "nfe/TelasDaEmissaoNFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::nfe {

namespace {

// Takes the message from the first row only, trimmed, for the status line. An answer without rows
// gives an empty string, which clears the previous status instead of leaving it beside a new
// action.
QString textoDoResultado(const data::DataPacket &p)
{
    if (p.rows.isEmpty())
        return {};
    auto v = [&p](const char *campo) { return p.rows.first().value(p.indexOf(QLatin1String(campo))).toString().trimmed(); };
    return QString::fromUtf8("Resposta da SEFAZ: %1").arg(v("Mensagem"));
}

} // namespace

// The broker is borrowed, not owned: a null one is replaced by the address of the shared logistics
// broker, and either must outlive the window.
TForm_ConsultaNFe::TForm_ConsultaNFe(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(logistica ? logistica : &invoices::BrokerDaLogistica())
{
    setObjectName(QStringLiteral("Form_ConsultaNFe"));
    setWindowTitle(QString::fromUtf8("Manutenção de NF-e"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Parented to the window, so the data set is deleted along with it.
    ClientDataSet_NFe = new data::ClientDataSet(this);
    ClientDataSet_NFe->setObjectName(QStringLiteral("ClientDataSet_NFe"));

    auto *raiz = new QVBoxLayout(this);
    auto *criterios = new QGridLayout;
    const QDate hoje = QDate::currentDate();
    // The period starts as the current month up to today: opened on 17 May, it runs from 1 May to
    // 17 May. Both boxes use the one date read above, so they agree even if midnight passes
    // meanwhile.
    DateEdit_Inicio = new ui::DateEdit(QDate(hoje.year(), hoje.month(), 1), this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new ui::DateEdit(hoje, this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    Edit_Numero = new QLineEdit(this);
    Edit_Numero->setObjectName(QStringLiteral("Edit_Numero"));
    Edit_Chave = new QLineEdit(this);
    Edit_Chave->setObjectName(QStringLiteral("Edit_Chave"));
    Edit_Chave->setMaxLength(44);
    Edit_Destinatario = new QLineEdit(this);
    Edit_Destinatario->setObjectName(QStringLiteral("Edit_Destinatario"));
    ComboBox_Uf = new QComboBox(this);
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    // The blank first entry is the initial choice and sends an empty state with the search, so a
    // state is a criterion only once picked.
    ComboBox_Uf->addItem(QString());
    ComboBox_Uf->addItems(QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO").split(u' '));
    BitBtn_Pesquisar = botaoDaNFe(this, "BitBtn_Pesquisar", QStringLiteral("&Pesquisar"));
    criterios->addWidget(new QLabel(QString::fromUtf8("Emissão de"), this), 0, 0);
    criterios->addWidget(DateEdit_Inicio, 0, 1);
    criterios->addWidget(new QLabel(QString::fromUtf8("até"), this), 0, 2);
    criterios->addWidget(DateEdit_Fim, 0, 3);
    criterios->addWidget(new QLabel(QString::fromUtf8("Número"), this), 0, 4);
    criterios->addWidget(Edit_Numero, 0, 5);
    criterios->addWidget(new QLabel(QStringLiteral("Chave de acesso"), this), 1, 0);
    criterios->addWidget(Edit_Chave, 1, 1, 1, 5);
    criterios->addWidget(new QLabel(QString::fromUtf8("Destinatário"), this), 2, 0);
    criterios->addWidget(Edit_Destinatario, 2, 1, 1, 3);
    criterios->addWidget(new QLabel(QStringLiteral("UF"), this), 2, 4);
    criterios->addWidget(ComboBox_Uf, 2, 5);
    criterios->addWidget(BitBtn_Pesquisar, 2, 6);
    raiz->addLayout(criterios);

    DBGrid_NFe = new QTableWidget(this);
    DBGrid_NFe->setObjectName(QStringLiteral("DBGrid_NFe"));
    // The rows are later filled by preencheGradeDaNFe with the same false; change the flag in both
    // calls together.
    preparaGradeDaNFe(DBGrid_NFe, false);
    raiz->addWidget(DBGrid_NFe, 1);
    Label_Status = new QLabel(this);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    Label_Status->setWordWrap(true);
    raiz->addWidget(Label_Status);

    auto *acoes = new QHBoxLayout;
    BitBtn_Situacao = botaoDaNFe(this, "BitBtn_Situacao", QString::fromUtf8("Consultar &Situação"));
    BitBtn_Cancelar = botaoDaNFe(this, "BitBtn_Cancelar", QStringLiteral("&Cancelar NF-e"));
    BitBtn_CartaCorrecao = botaoDaNFe(this, "BitBtn_CartaCorrecao", QString::fromUtf8("Carta de C&orreção"));
    BitBtn_Inutilizar = botaoDaNFe(this, "BitBtn_Inutilizar", QString::fromUtf8("&Inutilizar Número"));
    BitBtn_Danfe = botaoDaNFe(this, "BitBtn_Danfe", QStringLiteral("&DANFE"));
    BitBtn_SalvarXml = botaoDaNFe(this, "BitBtn_SalvarXml", QStringLiteral("Salvar &XML"));
    BitBtn_EmailXml = botaoDaNFe(this, "BitBtn_EmailXml", QStringLiteral("XML por &E-mail"));
    BitBtn_Fechar = botaoDaNFe(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    // The close button is left out of this loop because it goes after the stretch, apart from the
    // actions on the selected NF-e.
    for (QPushButton *b : {BitBtn_Situacao, BitBtn_Cancelar, BitBtn_CartaCorrecao, BitBtn_Inutilizar, BitBtn_Danfe, BitBtn_SalvarXml, BitBtn_EmailXml})
        acoes->addWidget(b);
    acoes->addStretch();
    acoes->addWidget(BitBtn_Fechar);
    raiz->addLayout(acoes);
    resize(1000, 540);

    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ConsultaNFe::Pesquisar);
    connect(BitBtn_Situacao, &QPushButton::clicked, this, &TForm_ConsultaNFe::ConsultarSituacao);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &TForm_ConsultaNFe::Cancelar);
    connect(BitBtn_CartaCorrecao, &QPushButton::clicked, this, &TForm_ConsultaNFe::CartaDeCorrecao);
    connect(BitBtn_Inutilizar, &QPushButton::clicked, this, &TForm_ConsultaNFe::Inutilizar);
    connect(BitBtn_Danfe, &QPushButton::clicked, this, &TForm_ConsultaNFe::Danfe);
    connect(BitBtn_SalvarXml, &QPushButton::clicked, this, &TForm_ConsultaNFe::SalvarXml);
    connect(BitBtn_EmailXml, &QPushButton::clicked, this, &TForm_ConsultaNFe::EnviarXmlPorEmail);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Works in two steps whose order matters: PesquisaNFe hands the criteria to the server, which sets
// up the provider, and only then is that provider opened. Opening it first would not reflect the
// new criteria. If the first call fails, the grid and the status line keep the previous search.
void TForm_ConsultaNFe::Pesquisar()
{
    try {
        m_logistica->appServer().call(QStringLiteral("PesquisaNFe"), {DateEdit_Inicio->date(), DateEdit_Fim->date(), Edit_Numero->text(),
                                                                     Edit_Chave->text(), Edit_Destinatario->text(), ComboBox_Uf->currentText()});
        abrePesquisa(*ClientDataSet_NFe, *m_logistica, ProviderConsultaNFe);
        preencheGradeDaNFe(DBGrid_NFe, *ClientDataSet_NFe, false);
        Label_Status->setText(QString::fromUtf8("%1 NF-e encontrada(s).").arg(DBGrid_NFe->rowCount()));
        // Selecting the first row gives the action buttons an NF-e to work on at once; an empty
        // result has no row to select.
        if (DBGrid_NFe->rowCount() > 0)
            DBGrid_NFe->selectRow(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Reads what identifies the current row's invoice. The branch and the access key sit as hidden
// data on the item of column 0, under UserRole and UserRole + 2, so the grid filling must put an
// item there in each row. With no current row (-1) the user is told and the three outputs stay
// untouched, so callers must stop on false.
bool TForm_ConsultaNFe::linhaAtual(QString &filialLancamento, QString &controle, QString &chave) const
{
    const int linha = DBGrid_NFe->currentRow();
    if (linha < 0) {
        ui::showMessage(QString::fromUtf8("Selecione uma NF-e."));
        return false;
    }
    filialLancamento = DBGrid_NFe->item(linha, 0)->data(Qt::UserRole).toString();
    controle = controleDaLinha(DBGrid_NFe, linha);
    chave = DBGrid_NFe->item(linha, 0)->data(Qt::UserRole + 2).toString();
    return true;
}

// Applies a server answer to the rows already shown, without repeating the search, so the grid's
// current criteria and list stay in place.
void TForm_ConsultaNFe::mostra(const data::DataPacket &resultado)
{
    mostraResultados(DBGrid_NFe, resultado);
    Label_Status->setText(textoDoResultado(resultado));
}

// The invoice is identified to the server by f and c alone; the access key is read because
// linhaAtual gives all three. The answer travels as a variant, and value() unpacks the DataPacket
// from it.
void TForm_ConsultaNFe::ConsultarSituacao()
{
    QString f, c, chave;
    if (!linhaAtual(f, c, chave))
        return;
    try {
        mostra(m_logistica->appServer().call(QStringLiteral("ConsultaSituacaoNFe"), {f, c}).value<data::DataPacket>());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Nothing reaches the server until a row is selected, a long enough reason is given and the
// question is answered yes.
void TForm_ConsultaNFe::Cancelar()
{
    QString f, c, chave;
    if (!linhaAtual(f, c, chave))
        return;
    const QString justificativa = pedeTexto(this, QStringLiteral("Cancelamento de NF-e"),
                                            QString::fromUtf8("Justificativa do cancelamento (mínimo de 15 caracteres):"));
    // An empty text counts as giving up and ends without a message, unlike a short one, which is
    // explained below.
    if (justificativa.isEmpty())
        return;
    // "Erro no pedido" has 14 characters and is refused here; "Erro de digitação" has 17 and goes
    // on.
    if (justificativa.size() < 15) {
        ui::showMessage(QString::fromUtf8("A justificativa do cancelamento deve ter no mínimo 15 caracteres."));
        return;
    }
    // Asked last, so the user confirms a request that is ready to send, and with the key in the
    // question to show which NF-e the current row stands for.
    if (!ui::askYesNo(QString::fromUtf8("Confirma o cancelamento da NF-e %1?").arg(chave)))
        return;
    try {
        mostra(m_logistica->appServer().call(QStringLiteral("CancelaNFeSaida"), {f, c, justificativa}).value<data::DataPacket>());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Sends only the invoice and the new text. No sequence number goes from here: the invoice's own
// record keeps it, in SequenciaCartaCorrecaoNFe.
void TForm_ConsultaNFe::CartaDeCorrecao()
{
    QString f, c, chave;
    if (!linhaAtual(f, c, chave))
        return;
    const QString correcao = pedeTexto(this, QString::fromUtf8("Carta de Correção"), QString::fromUtf8("Correção (mínimo de 15 caracteres):"));
    if (correcao.isEmpty())
        return;
    try {
        mostra(m_logistica->appServer().call(QStringLiteral("CartaCorrecaoNFeSaida"), {f, c, correcao}).value<data::DataPacket>());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Voids the number held by the selected invoice; there is no box for typing another number or a
// range. The statement LiberaNumeroInutilizado sets ChaveNFe to null, and the maintenance search
// asks for rows with a key, so once it has run the invoice is absent from the next search.
void TForm_ConsultaNFe::Inutilizar()
{
    QString f, c, chave;
    if (!linhaAtual(f, c, chave))
        return;
    const QString justificativa = pedeTexto(this, QString::fromUtf8("Inutilização de Número"),
                                            QString::fromUtf8("Justificativa da inutilização (mínimo de 15 caracteres):"));
    if (justificativa.isEmpty())
        return;
    try {
        mostra(m_logistica->appServer().call(QStringLiteral("InutilizaNFeSaida"), {f, c, justificativa}).value<data::DataPacket>());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// The XML is fetched at the click instead of being kept in the grid, so the DANFE follows what is
// stored at that moment.
void TForm_ConsultaNFe::Danfe()
{
    QString f, c, chave;
    if (linhaAtual(f, c, chave))
        mostraDanfe(xmlDaNota(f, c), this);
}

void TForm_ConsultaNFe::SalvarXml()
{
    QString f, c, chave;
    if (!linhaAtual(f, c, chave))
        return;
    const QString xml = xmlDaNota(f, c);
    // nfeProc is the element that joins an NF-e to its authorisation protocol. An XML without it,
    // such as one only signed or sent, is not written to the folder.
    if (!xml.contains(QLatin1String("<nfeProc"))) {
        ui::showMessage(QString::fromUtf8("A NF-e desta Nota Fiscal não foi autorizada."));
        return;
    }
    QStringList gravados;
    // An empty path means no file was written, so it stays out of the list shown at the end.
    if (const QString a = gravaXmlNaPastaNFe(chave, xml); !a.isEmpty())
        gravados << a;
    // The cancellation is stored in a field of its own and is empty for an NF-e that was not
    // cancelled. Both files are named from the same key, so the suffix marks this one as the
    // event. One message then lists one or two paths.
    if (const QString canc = xmlDaNota(f, c, "XmlCancelamentoNFe"); !canc.isEmpty())
        if (const QString a = gravaXmlNaPastaNFe(chave, canc, QStringLiteral("-procEventoNFe.xml")); !a.isEmpty())
            gravados << a;
    if (!gravados.isEmpty())
        ui::showMessage(QString::fromUtf8("XML gravado em:\n%1").arg(gravados.join(QLatin1Char('\n'))));
}

// The server finds the XML and sends the mail; this side supplies the invoice and the address. The
// call's result is not used: returning without a RemoteError is what counts as sent.
void TForm_ConsultaNFe::EnviarXmlPorEmail()
{
    QString f, c, chave;
    if (!linhaAtual(f, c, chave))
        return;
    const QString para = pedeTexto(this, QStringLiteral("XML da NF-e por E-mail"), QString::fromUtf8("E-mail do destinatário:"));
    if (para.isEmpty())
        return;
    try {
        m_logistica->appServer().call(QStringLiteral("EnviaXmlNFePorEmail"), {f, c, para});
        ui::showMessage(QString::fromUtf8("XML da NF-e enviado para %1.").arg(para));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// The factory relies on the constructor's defaults, so a screen opened by this name uses the
// shared logistics broker and has no parent.
void registraTelaConsultaNFe()
{
    ui::registerScreen(QStringLiteral("TForm_ConsultaNFe"), [] { return new TForm_ConsultaNFe; });
}

} // namespace cv::nfe
