/*
 * Prints the latest correction letter of a bill, or shows it on screen, from the XML stored in the
 * database. ImprimeCartaDeCorrecao fetches the XML and the branch's address, writes the XML to a
 * file in the Contador folder, reads it back and parses it. The results go into the emitente and
 * carta fields of a form that serves as a holder for the data and the dataset. relatorio builds
 * the pages from those two fields, so both must be filled before it is called.
 */
#include "cte/ImprimeCartaDeCorrecao.h"

#include "cte/ConsultasDaCartaDeCorrecao.h"
#include "cte/TelaDeSefaz.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace cv::cte {

namespace {

// The constructor gives the form this name and telaDeImpressaoDaCarta looks for it, so both have
// to use the same constant.
constexpr auto kNomeDaTelaDeImpressao = "Form_ImpCartaDeCorrecao";

// Guards the file name built from the key: a slash, a dot or a space makes it false, and so does
// an empty text, which would otherwise pass the loop without a test.
bool chaveSoDeDigitos(const QString &chave)
{
    if (chave.isEmpty())
        return false;
    for (const QChar c : chave)
        if (!c.isDigit())
            return false;
    return true;
}

print::FontSpec fonteDaCarta(double pontos, bool negrito = false)
{
    print::FontSpec f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

print::ReportItem textoDaCarta(const QString &nome, const QRectF &mm, const QString &texto, const print::FontSpec &fonte,
                               bool quebra = false)
{
    print::ReportItem i = print::ReportItem::label(nome, mm, texto, fonte);
    i.wordWrap = quebra;
    return i;
}

data::FieldDef campoDaCorrecao(const char *nome)
{
    data::FieldDef f;
    f.name = QLatin1String(nome);
    f.type = data::FieldType::String;
    f.size = 150;
    return f;
}

} // namespace

// The dataset gets its provider here but no server. ImprimeCartaDeCorrecao sets the broker before
// the first open.
TForm_ImpCartaDeCorrecao::TForm_ImpCartaDeCorrecao(QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(kNomeDaTelaDeImpressao));
    setWindowTitle(QString::fromUtf8("Impressão de Carta de Correção"));
    ClientDataSet_Geral = new data::ClientDataSet(this);
    ClientDataSet_Geral->setObjectName(QStringLiteral("ClientDataSet_Geral"));
    ClientDataSet_Geral->setProviderName(QStringLiteral("DataSetProvider_Geral"));
}

TForm_ImpCartaDeCorrecao::~TForm_ImpCartaDeCorrecao() = default;

namespace {

// The corrections as the detail band reads them; kept with the report that points at them.
struct LinhasDaCarta {
    // The row source is built over this packet, so the packet is declared first: members are
    // destroyed in reverse order and the source goes before the data it reads.
    data::DataPacket pacote;
    std::unique_ptr<print::PacketRowSource> fonte;
};

// Ties the rows to the life of the report. relatorio returns the report to its caller, and rows
// kept in local variables would be gone by the time it printed.
class RelatorioDaCarta : public print::Report {
public:
    LinhasDaCarta linhas;
};

} // namespace

// Each call builds a new report from the current emitente and carta, and the caller owns it. The
// positions are in millimetres, counted from the top left of each band.
std::unique_ptr<print::Report> TForm_ImpCartaDeCorrecao::relatorio()
{
    auto r = std::make_unique<RelatorioDaCarta>();
    // The order of the fields is the order of the values in each row appended below: campo, grupo,
    // valor. Changing one list without the other would print values under the wrong heading.
    r->linhas.pacote.fields = {campoDaCorrecao("campoAlterado"), campoDaCorrecao("grupoAlterado"), campoDaCorrecao("valorAlterado")};
    for (const CorrecaoDoCCe &c : carta.infCorrecao)
        r->linhas.pacote.rows.append(data::Row{c.campo, c.grupo, c.valor});
    r->linhas.fonte = std::make_unique<print::PacketRowSource>(r->linhas.pacote);
    // The report gets a bare pointer, while ownership stays in linhas inside the same report.
    r->setData(r->linhas.fonte.get());
    r->setup = print::PageSetup::a4();
    r->setup.title = QString::fromUtf8("Carta de Correção Eletrônica");
    // A letter with no corrections, as when the XML could not be read, still gives a page with its
    // frame and headings instead of no output.
    r->printIfEmpty = true;

    const print::FontSpec rotulo = fonteDaCarta(7), valor = fonteDaCarta(10, true);
    // The band is 64 high and its frame 62. The last heading starts at 55.5 and is 6 high, so it
    // ends at 61.5, just inside the frame; anything added below it needs both heights raised.
    print::Band titulo(print::BandType::Title, 64);
    titulo.items = {
        print::ReportItem::box(QRectF(0, 0, 190, 62)),
        textoDaCarta(QStringLiteral("QRLabel_CCe"), QRectF(2, 2, 28, 10), QStringLiteral("CC-e"), fonteDaCarta(18, true)),
        textoDaCarta(QStringLiteral("QRLabel_Titulo"), QRectF(34, 3, 154, 9), QString::fromUtf8("CARTA DE CORREÇÃO ELETRÔNICA"),
                     fonteDaCarta(14, true)),
        print::ReportItem::line(QRectF(0, 13, 190, 0)),
        textoDaCarta(QStringLiteral("QRLabel_RazaoSocial"), QRectF(2, 14, 186, 6), emitente.razaoSocial, fonteDaCarta(11, true)),
        textoDaCarta(QStringLiteral("QRLabel_Endereco"), QRectF(2, 20, 186, 5), emitente.endereco, fonteDaCarta(9)),
        textoDaCarta(QStringLiteral("QRLabel_Cnpj"), QRectF(2, 25, 186, 5), emitente.cnpjEInscricao, fonteDaCarta(9)),
        print::ReportItem::line(QRectF(0, 31, 190, 0)),
        textoDaCarta(QStringLiteral("QRLabel_RotuloChave"), QRectF(2, 32, 110, 4), QStringLiteral("Chave de Acesso"), rotulo),
        textoDaCarta(QStringLiteral("QRLabel_Chave"), QRectF(2, 36, 110, 6), carta.chCTe, valor),
        textoDaCarta(QStringLiteral("QRLabel_RotuloProtocolo"), QRectF(115, 32, 73, 4), QString::fromUtf8("Protocolo de Autorização - CC-e"),
                     rotulo),
        textoDaCarta(QStringLiteral("QRLabel_Protocolo"), QRectF(115, 36, 73, 6), carta.nProt, valor),
        textoDaCarta(QStringLiteral("QRLabel_RotuloData"), QRectF(2, 43, 70, 4), QString::fromUtf8("Data da Autorização - CC-e"), rotulo),
        textoDaCarta(QStringLiteral("QRLabel_Data"), QRectF(2, 47, 70, 6), carta.dhEvento, valor),
        textoDaCarta(QStringLiteral("QRLabel_RotuloSequencia"), QRectF(75, 43, 35, 4), QStringLiteral("Sequencia"), rotulo),
        textoDaCarta(QStringLiteral("QRLabel_Sequencia"), QRectF(75, 47, 35, 6), carta.nSeqEvento, valor),
        textoDaCarta(QStringLiteral("QRLabel_RotuloOrgao"), QRectF(115, 43, 35, 4), QString::fromUtf8("Orgão"), rotulo),
        textoDaCarta(QStringLiteral("QRLabel_Orgao"), QRectF(115, 47, 35, 6), carta.cOrgao, valor),
        print::ReportItem::line(QRectF(0, 54, 190, 0)),
        textoDaCarta(QStringLiteral("QRLabel_Correcoes"), QRectF(2, 55.5, 186, 6), QString::fromUtf8("CORREÇÕES"), fonteDaCarta(11, true)),
    };
    r->titles = {titulo};

    // The headings start at 2, 48 and 94, the same positions and widths as the fields of the
    // detail band, so a column has to be moved in both places.
    r->columnHeader = print::Band(print::BandType::ColumnHeader, 7);
    r->columnHeader.items = {
        textoDaCarta(QStringLiteral("QRLabel_CampoAlterado"), QRectF(2, 1, 44, 5), QStringLiteral("Campo Alterado"), fonteDaCarta(9, true)),
        textoDaCarta(QStringLiteral("QRLabel_GrupoAlterado"), QRectF(48, 1, 44, 5), QStringLiteral("Grupo Alterado"), fonteDaCarta(9, true)),
        textoDaCarta(QStringLiteral("QRLabel_ValorAlterado"), QRectF(94, 1, 94, 5), QStringLiteral("Valor Alterado"), fonteDaCarta(9, true)),
        print::ReportItem::line(QRectF(0, 6.5, 190, 0)),
    };

    // The value starts at 1 and is 8 high, which fills the 9 of the band. It is the only field
    // that wraps, as it has the taller box for longer text.
    r->detail = print::Band(print::BandType::Detail, 9);
    print::ReportItem valorAlterado =
        print::ReportItem::dataField(QStringLiteral("QRDBText_ValorAlterado"), QRectF(94, 1, 94, 8), QStringLiteral("valorAlterado"), {},
                                     fonteDaCarta(9));
    valorAlterado.wordWrap = true;
    r->detail.items = {
        print::ReportItem::dataField(QStringLiteral("QRDBText_CampoAlterado"), QRectF(2, 1, 44, 5), QStringLiteral("campoAlterado"), {},
                                     fonteDaCarta(9)),
        print::ReportItem::dataField(QStringLiteral("QRDBText_GrupoAlterado"), QRectF(48, 1, 44, 5), QStringLiteral("grupoAlterado"), {},
                                     fonteDaCarta(9)),
        valorAlterado,
    };

    // The conditions of use start at 6 and are 26 high, so they end at 32, inside the frame of 33.
    // This text is long and is the one label printed with wrapping.
    r->pageFooter = print::Band(print::BandType::PageFooter, 34);
    r->pageFooter.items = {
        print::ReportItem::box(QRectF(0, 0, 190, 33)),
        textoDaCarta(QStringLiteral("QRLabel_CondicoesDeUso"), QRectF(2, 1, 186, 5), QString::fromUtf8("Condições de uso da Carta de Correção"),
                     fonteDaCarta(9, true)),
        textoDaCarta(QStringLiteral("QRLabel_xCondUso"), QRectF(2, 6, 186, 26), carta.xCondUso, fonteDaCarta(7.5), true),
    };
    return r;
}

// Searches by type and by name among the windows without a parent, so a form created inside
// another widget would not be found. It returns null when there is none, and the caller must not
// take the pointer as its own.
TForm_ImpCartaDeCorrecao *telaDeImpressaoDaCarta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<TForm_ImpCartaDeCorrecao *>(w); t && t->objectName() == QLatin1String(kNomeDaTelaDeImpressao))
            return t;
    return nullptr;
}

// Errors from the two queries are not caught here and reach the caller, before any file is written
// or page printed.
void ImprimeCartaDeCorrecao(const QString &Chave, const QString &Saida, const QString &FilialLancamento, const QString &Controle,
                            remote::ConnectionBroker *licenca)
{
    const QString contador = os::installSubFolder(QStringLiteral("Contador"));
    // The form is created on the first call and left alive, so later calls find it and reuse its
    // dataset. It is never shown by this function.
    TForm_ImpCartaDeCorrecao *impressao = telaDeImpressaoDaCarta();
    if (!impressao)
        impressao = new TForm_ImpCartaDeCorrecao;
    data::ClientDataSet *geral = impressao->ClientDataSet_Geral;
    // Set on each call because a reused form may still hold the broker of the call before.
    geral->setRemoteServer(tela::brokerDaLicenca(licenca));

    geral->close();
    geral->setCommandText(QString::fromUtf8(consulta::XmlDaUltimaCarta));
    geral->setParam(QStringLiteral("FilialLancamento"), FilialLancamento.trimmed());
    geral->setParam(QStringLiteral("Controle"), Controle.trimmed());
    geral->open();
    // The XML has to be copied out now: the same dataset is closed and takes the branch statement
    // next.
    const QString xml = tela::campo(geral, "XMLCCe");
    geral->close();

    const shell::TConfig &c = shell::Config();
    geral->setCommandText(QString::fromUtf8(consulta::FilialDaCarta));
    geral->setParam(QStringLiteral("Filial"), FilialLancamento.trimmed());
    geral->open();
    QStringList endereco;
    // The order of the names is the order of the printed address, with one space between the
    // parts: street type, street, number, district, city, state and postal code.
    for (const char *campo : {"TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
        endereco << tela::campo(geral, campo);
    geral->close();
    impressao->emitente = {c.RazaoSocial.trimmed(), endereco.join(u' '),
                      QStringLiteral("CNPJ ") + c.CnpjFilial.trimmed() + QStringLiteral(" - IE ") + c.Inscricao.trimmed()};

    // the key names the copy: digits only, so it never leaves the folder
    QString arquivo;
    const QString chave = Chave.trimmed();
    // With any other key arquivo stays empty, so nothing is written or read and the letter is
    // parsed from an empty text.
    if (chaveSoDeDigitos(chave)) {
        arquivo = QDir(contador).filePath(chave + QStringLiteral("-cce.xml"));
        // This file object lives only inside the block, so it is closed and its content written
        // out before the file is opened again for reading. Truncate makes a newer letter for the
        // same key replace the older copy.
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write((xml + QStringLiteral("\r\n")).toUtf8());
    }
    // the print reads the copy; a copy that failed prints the letter without data
    QString lido;
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly))
            lido = QString::fromUtf8(f.readAll());
    }
    // Replaces the letter left by an earlier call on the reused form, and must come before
    // relatorio, which copies these values into its labels.
    impressao->carta = leCartaDeCorrecao(lido);

    // The two words are compared with case. Any other value, such as video in small letters,
    // prints nothing, though the XML copy has already been written.
    const QString saida = Saida.trimmed();
    if (saida == QLatin1String("Video"))
        impressao->relatorio()->preview();
    else if (saida == QLatin1String("Impressora"))
        impressao->relatorio()->print();
}

} // namespace cv::cte
