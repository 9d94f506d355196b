/*
 * Writes the goods of a period's transport bills as fixed-width text files for insurers, one
 * screen per kind of file. Free functions turn one bill or invoice into its lines without touching
 * screen or database; the screens choose query and parameters. For most of them TelaDeSeguradora
 * runs the common path: settle the file path, open the selection, write each bill's lines.
 * TForm_PortoSeguroNovo also gathers its codes and CNPJs in the path step, which must therefore
 * come before any line is formed. An amount too wide or a missing installation code raises
 * ErroDaExportacao rather than giving a misshapen record.
 */
#include "exports/insurers/Seguradoras.h"

#include "exports/Instalacao.h"
#include "exports/insurers/ConsultasDasSeguradoras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Formatacao.h"
#include "shell/PaginaWeb.h"
#include "shell/Validacao.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace cv::exports::seguradoras {

namespace {

using frame::ErroDaExportacao;
using frame::ExecucaoDaExportacao;

// Cuts before padding, so a long value cannot push the next fields to the right: a ten-character
// number in a field of 8 loses its last two.
QString texto(const QString &v, int largura) { return shell::EspacosADireita(v.left(largura), largura); }
QString dia(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
const QString Regua = QString(168, u'-');
const QString Impresso = QStringLiteral("DOCUMENTO IMPRESSO");

// Plate "ABC-1234": its letters and its digits without the dash.
QString letrasDaPlaca(const QString &placa) { return placa.left(3); }
// Skips the character at index 3 without looking at it, so the plate has to be stored with its
// dash: "ABC-1234" gives "1234".
QString digitosDaPlaca(const QString &placa) { return placa.mid(4, 4); }

// Common ground of the five screens; a constructor may still change the result before handing it
// to the base class. The path field is read-only to the user, while code may still set it, as
// TForm_PortoSeguroNovo does.
frame::DeclaracaoDaExportacao declaracaoDaSeguradora(const char *nome, const char *legenda, const char *padrao, const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QLatin1String(nome);
    d.legenda = QString::fromUtf8(legenda);
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivo");
    d.rotuloDaQuantidade = QStringLiteral("Qtde de NF");
    d.comFator = false;
    d.filiais.forma = frame::FormaDaFilial::TracoComSiglaComoLida;
    frame::ArquivoDaTela a;
    a.edit = "Edit_Arquivo";
    a.botao = "SpeedButton1";
    a.rotulo = QStringLiteral("Arquivo");
    a.padrao = QString::fromUtf8(padrao);
    a.somenteLeitura = true;
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

// Reads the current record only; the caller moves the cursor. Text columns are looked up with
// findField, so one that a query does not return gives an empty text, and one reader serves
// several queries. Issue date and value go through fieldByName, as the records of all these files
// use them.
ConhecimentoSegurado conhecimentoDe(data::ClientDataSet &c)
{
    const auto t = [&c](const char *n) {
        const data::Field *f = c.findField(QLatin1String(n));
        return f ? f->asString() : QString();
    };
    ConhecimentoSegurado b;
    b.serie = t("SerieDoConhecimento");
    b.conhecimento = t("Conhecimento");
    b.placa = t("PlacaDoVeiculo");
    b.ufColeta = t("UfColeta");
    b.ufEntrega = t("UfEntrega");
    b.cnpjRemetente = t("CnpjRemetente");
    b.ufRedespacho = t("UfRed");
    b.ufDestinatario = t("UfDes");
    b.emissao = c.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
    b.valorDaNota = c.fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
    return b;
}

QString mensagemNaPasta(const QString &caminho) { return QStringLiteral("Arquivo Gerado com Sucesso na pasta ") + caminho; }

}  // namespace

QString cabecalhoSulamerica()
{
    return QStringLiteral("N.FISCAL  EMBARQUE    CIDADE ORIGEM                 CIDADE DESTINO                               MERCADORIA "
                          "TIPO DE PRODUTO               EMBALAGEM");
}

// With each text within its width the line measures 168, the length of Regua: 22 up to the city of
// origin, 30 and 25 for the cities, 6 for the states and their gaps, 16 blanks, 9 for the value
// and its space, then 30 and 30. The eight places of the value are a minimum, which 99999.99 fills
// exactly.
QString linhaSulamerica(const NotaSulamerica &n, const QString &cidadeDaFilial, const QString &ufDaFilial)
{
    using shell::EspacosADireita;
    return texto(n.notaFiscal, 10) + dia(n.data) + QStringLiteral("  ") + EspacosADireita(cidadeDaFilial, 30) +
           EspacosADireita(n.cidadeDestino, 25) + EspacosADireita(ufDaFilial, 2) + QStringLiteral("  ") + EspacosADireita(n.ufDestino, 2) +
           QString(16, u' ') + text::format(u"%8.2f", {n.valor}) + u' ' + EspacosADireita(n.tipoDeProduto, 30) +
           EspacosADireita(n.embalagem, 30);
}

// Capital here means the city of the session's branch. Names are compared as written apart from
// outer blanks: a difference in case or accents makes another city, and the state is not looked
// at.
bool naCapital(const QString &cidadeDestino, const QString &cidadeDaFilial) { return cidadeDestino.trimmed() == cidadeDaFilial.trimmed(); }

// The general total is derived from the other two rather than kept apart, so the three figures
// agree: 100.00 and 50.00 give 150.00.
QStringList rodapeSulamerica(const TotaisSulamerica &t)
{
    const auto soma = [](double v) { return text::format(u"%12.2f", {v}); };
    return {Regua,
            QStringLiteral("CAPITAL  =  ") + soma(t.capital),
            QStringLiteral("INTERIOR =  ") + soma(t.interior),
            QString(),
            QStringLiteral("GERAL    =  ") + soma(text::roundMoney(t.capital + t.interior)),
            Regua};
}

QString valorEmDez(const ConhecimentoSegurado &b)
{
    if (b.valorDaNota == 0)
        return QStringLiteral("      0,00");
    QString v = text::formatFloat(u"###,##0.00", b.valorDaNota);
    if (v.size() > 10)
        v = text::formatFloat(u"##0.00", b.valorDaNota);
    // Cutting a digit would declare another amount, and a wider field would shift what follows it,
    // so the export stops with the bill's number in the message.
    if (v.size() > 10)
        throw ErroDaExportacao(QString::fromUtf8("O valor da mercadoria do conhecimento %1 (%2) não cabe nas 10 posições do arquivo")
                                   .arg(b.conhecimento.trimmed(), text::formatFloat(u"###,##0.00", b.valorDaNota)));
    return shell::EspacosAEsquerda(v, 10);
}

// 45 positions with a valid date: 5 + 8 + 2 + 2 + 7, ten for the date, ten for the value and the
// closing T.
QString registroAllianz(const ConhecimentoSegurado &b)
{
    return texto(b.serie, 5) + texto(b.conhecimento, 8) + texto(b.ufColeta, 2) + texto(b.ufEntrega, 2) + texto(b.placa, 7) + dia(b.emissao) +
           valorEmDez(b) + u'T';
}

// The same bill as for Allianz in wider columns, 59 positions in all. Of the series only the first
// letter goes, so "UNI" becomes U and four blanks.
QString registroMapfre(const ConhecimentoSegurado &b)
{
    return texto(b.serie.left(1), 5) + texto(b.conhecimento.left(8), 12) + texto(b.ufColeta, 5) + texto(b.ufEntrega, 5) +
           texto(b.placa.left(7), 9) + dia(b.emissao) + QStringLiteral("   ") + valorEmDez(b);
}

// A record of 80 positions. The bill number drops its first two characters and keeps the next six:
// "00123456" goes as "123456". The value is right-aligned in 19 places and the plate goes without
// its dash in 3 + 4. The closing replace runs over the whole record, so a comma in another field
// would change too.
QString registroPortoSeguro(const ConhecimentoSegurado &b, const QString &cnpjDaEmpresa)
{
    QString r = u'1' + texto(b.conhecimento.mid(2, 6), 6) + QStringLiteral("U  ") + texto(b.ufColeta, 2) + texto(b.ufEntrega, 2) + u'1' +
                b.emissao.toString(QStringLiteral("yyyyMMdd")) + u'1' + shell::EspacosAEsquerda(text::formatFloat(u"#0.00", b.valorDaNota), 19) +
                texto(letrasDaPlaca(b.placa), 3) + texto(digitosDaPlaca(b.placa), 4) + QString(13, u' ') +
                texto(shell::DesformataDocumento(cnpjDaEmpresa), 14) + QString(3, u' ');
    // the insurer reads the value with a decimal point
    return r.replace(u',', u'.');
}

namespace {

// The redespacho's state comes before the addressee's: SP there and RJ for the addressee give SP.
// Both lines of a Porto Seguro bill ask here, so they rest on the same destination.
QString ufDeDestino(const ConhecimentoSegurado &b)
{
    const QString red = b.ufRedespacho.trimmed();
    return red.isEmpty() ? b.ufDestinatario.trimmed() : red;
}

}  // namespace

// First of a bill's two lines, 84 positions with a two-letter state and a full plate. It carries
// two CNPJs, the chosen branch's near the start and the session's at the end. S marks a
// destination in the session's own state, N one in another.
QString linhaEPortoSeguro(const ConhecimentoSegurado &b, const OrigemPortoSeguro &o)
{
    const QString uf = o.ufDaSessao.trimmed();
    return u'E' + texto(o.cnpjDaFilialEscolhida, 14) + dia(b.emissao) + letrasDaPlaca(b.placa) + digitosDaPlaca(b.placa) + QString(13, u' ') +
           u'1' + QString(9, u' ') + QStringLiteral("20  ") + uf + QString(6, u' ') +
           (uf == ufDeDestino(b) ? QStringLiteral("S  ") : QStringLiteral("N  ")) + texto(shell::DesformataDocumento(o.cnpjDaSessao), 14);
}

// Second line of the bill. UNI and NFST have their own codes, and every other series takes
// codigoNf. An empty code adds nothing, not nine blanks, so the line is then nine positions
// shorter. The value has ten integer digits with leading zeros: 1234.50 goes as 0000001234,50.
QString linhaAPortoSeguro(const ConhecimentoSegurado &b, const OrigemPortoSeguro &o)
{
    const QString serie = b.serie.trimmed();
    const QString codigo = serie == QLatin1String("UNI") ? o.codigoUni : serie == QLatin1String("NFST") ? o.codigoNfst : o.codigoNf;
    const QString remetente = shell::SoNumeros(b.cnpjRemetente);
    bool umCentavo = false;
    // Senders are compared by digits alone, so a formatted CNPJ in the list matches a bare one on
    // the bill; a match sends 0,01 in place of the value. A bill without sender digits is kept
    // out, as a list entry without digits would otherwise equal it.
    for (const QString &r : o.remetentesDeUmCentavo)
        umCentavo = umCentavo || (!remetente.isEmpty() && shell::SoNumeros(r) == remetente);
    QString a = u'A' + shell::EspacosADireita(ufDeDestino(b), 4) + QStringLiteral("1   ") + (codigo.isEmpty() ? QString() : texto(codigo, 9)) +
                QStringLiteral("00") + b.conhecimento.left(8) + text::formatFloat(u"0000000000.00", umCentavo ? 0.01 : b.valorDaNota);
    // the insurer reads this line's value with a decimal comma
    return a.replace(u'.', u',');
}

// Reads the codes through dado, so it needs no screen or database itself. With a code per series,
// UNI and NFST are both required and codigoNf stays empty; with a single code, all three take it.
// An installation of neither kind gets no codes and no error, and its A lines go without one.
OrigemPortoSeguro codigosDaInstalacao(const QString &nomeDaInstalacao, const std::function<QString(const char *)> &dado)
{
    namespace k = instalacao::chave;
    const auto exigido = [&](const char *chave) {
        const QString v = dado(chave).trimmed();
        if (v.isEmpty())
            throw ErroDaExportacao(instalacao::faltaDadoDaInstalacao(chave));
        return v;
    };
    OrigemPortoSeguro o;
    if (instalacao::portoSeguroComCodigoPorSerie(nomeDaInstalacao)) {
        o.codigoUni = exigido(k::CodigoPortoSeguroUni);
        o.codigoNfst = exigido(k::CodigoPortoSeguroNfst);
    } else if (instalacao::portoSeguroComCodigoUnico(nomeDaInstalacao)) {
        o.codigoUni = o.codigoNfst = o.codigoNf = exigido(k::CodigoPortoSeguroUnico);
        // Empty and blank pieces are dropped, so "a; ;b" gives a and b.
        for (const QString &c : dado(k::RemetentesDeUmCentavoPortoSeguro).split(u';', Qt::SkipEmptyParts))
            if (!c.trimmed().isEmpty())
                o.remetentesDeUmCentavo << c.trimmed();
    }
    return o;
}

TelaDeSeguradora::TelaDeSeguradora(frame::DeclaracaoDaExportacao d, remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeExportacao(std::move(d), operacional, parent)
{
    // The constructor's parameter has the same name and hides the method, hence this->.
    ClientDataSet_Conhecimento = registers::novoDataSet(this, "ClientDataSet_Conhecimento", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    if (QLineEdit *e = edit("Edit_Arquivo"))
        e->setText(e->text().toUpper());
}

// Shared run of the bill screens: arquivo gives the path, and linhas turns one bill into one or
// more lines. The steps hold references to this method's locals and parameters, so executa has to
// be done with them before it returns.
void TelaDeSeguradora::geraPorConhecimento(const char *sql, const data::Params &params, const std::function<QString()> &arquivo,
                                            const std::function<QStringList(const ConhecimentoSegurado &)> &linhas)
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
    QString caminho;
    p.seleciona = [&] {
        // The path comes before the query, so a refusal inside arquivo costs no search, and what
        // it prepares for linhas is ready when the records are written.
        caminho = arquivo();
        frame::abreSelecao(ClientDataSet_Conhecimento, sql, params);
        return ClientDataSet_Conhecimento->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho, true);
        data::ClientDataSet *c = ClientDataSet_Conhecimento;
        Edit_QtdeRegistros->setText(QString::number(c->recordCount()));
        for (c->first(); !c->eof(); c->next()) {
            for (const QString &l : linhas(conhecimentoDe(*c)))
                run.linha(f, l);
            // Counts bills, not lines: a bill written as two lines is still one step.
            run.passo();
        }
    };
    // Reads the field at the end, because arquivo may have put another path there during the run.
    p.mensagemFinal = [&] { return linkDoSiteAtivo ? mensagemNaPasta(edit("Edit_Arquivo")->text()) : QStringLiteral("Arquivo Gerado com Sucesso!"); };
    execucao().executa(p);
}

// Also switches the final message to the one naming the path, even when the address is unfit and
// both labels stay hidden. The caller picks the new label up from m_link, so it must call this
// first.
void TelaDeSeguradora::linkDoSite(const QString &legenda, const char *chave)
{
    linkDoSiteAtivo = true;
    auto *linha = new QHBoxLayout;
    auto *rotulo = new QLabel(legenda, this);
    rotulo->setObjectName(QStringLiteral("Panel_Site"));
    const QString site = shell::dadoDaInstalacao(chave).trimmed();
    const QUrl url(site);
    auto *link = new QLabel(this);
    link->setObjectName(QStringLiteral("LinkLabel_Site"));
    // only a web address opens: the installation's value is never run as a command or file
    const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    // The href is a fixed word: a click opens the QUrl captured below, not the label's text.
    // Escaping keeps a character such as < in the address from being read as markup.
    link->setText(QStringLiteral("<a href=\"site\">%1</a>").arg(site.toHtmlEscaped()));
    connect(link, &QLabel::linkActivated, this, [url] { shell::abreEndereco(url); });
    rotulo->setVisible(web);
    link->setVisible(web);
    linha->addWidget(rotulo);
    linha->addWidget(link);
    linha->addStretch(1);
    opcoes()->addLayout(linha);
    m_link = link;
}

// SulAmérica -------------------------------------------------------------------------------------

TForm_SeguroSulamerica::TForm_SeguroSulamerica(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeSeguradora(
          [&] {
              // The declaration must be complete before the base class is built, so a lambda
              // prepares it and is called on the spot.
              frame::DeclaracaoDaExportacao d = declaracaoDaSeguradora("Form_SeguroSulamerica", "Arquivo para Seguro (SulAmérica Seguros)", "", hoje);
              d.filialSelecionada = false;
              return d;
          }(),
          operacional, parent)
{
    ComboBox_Filial->setEditable(true);
    ComboBox_Filial->setCurrentIndex(-1);
    ComboBox_Filial->setEditText(QString());
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QString::fromUtf8("Não Averbar Valor maior que "), this));
    CurrencyEdit_NaoAverbarMaior = new QDoubleSpinBox(this);
    CurrencyEdit_NaoAverbarMaior->setObjectName(QStringLiteral("CurrencyEdit_NaoAverbarMaior"));
    CurrencyEdit_NaoAverbarMaior->setRange(0, 999999999.99);
    CurrencyEdit_NaoAverbarMaior->setDecimals(2);
    CurrencyEdit_NaoAverbarMaior->setGroupSeparatorShown(true);
    CurrencyEdit_NaoAverbarMaior->setValue(100000);
    linha->addWidget(CurrencyEdit_NaoAverbarMaior);
    linha->addStretch(1);
    opcoes()->addLayout(linha);
}

// Has its own steps instead of geraPorConhecimento because it reads other columns and writes more
// than one kind of line: titles and rule first, one line per note, then the totals.
void TForm_SeguroSulamerica::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
    QString caminho;
    p.seleciona = [&] {
        // the file has no default: the user names it first
        if (edit("Edit_Arquivo")->text().trimmed().isEmpty())
            throw ErroDaExportacao(QString::fromUtf8("Escolha o arquivo a ser gerado"));
        caminho = this->caminho("Edit_Arquivo");
        data::Params x = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("Inicio"), QStringLiteral("Fim"));
        x << consulta::texto("SeguroProprio", QStringLiteral("SIM"))
          << data::Param{QStringLiteral("Limite"), CurrencyEdit_NaoAverbarMaior->value(), data::FieldType::Float};
        frame::abreSelecao(ClientDataSet_Conhecimento, consulta::NotasSulamerica, x);
        return ClientDataSet_Conhecimento->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho, true);
        data::ClientDataSet *c = ClientDataSet_Conhecimento;
        Edit_QtdeRegistros->setText(QString::number(c->recordCount()));
        // the origin is always the session's branch, whichever branch was chosen
        const shell::TConfig &k = shell::Config();
        run.linha(f, cabecalhoSulamerica());
        run.linha(f, Regua);
        TotaisSulamerica t;
        const auto s = [c](const char *n) { return c->fieldByName(QLatin1String(n))->asString(); };
        for (c->first(); !c->eof(); c->next()) {
            NotaSulamerica n;
            n.notaFiscal = s("NotaFiscal");
            n.tipoDeProduto = s("TipoDeProduto");
            n.embalagem = s("Embalagem");
            n.cidadeDestino = s("CidadeDestino");
            n.ufDestino = s("UfDestino");
            n.data = c->fieldByName(QStringLiteral("Data"))->value().toDate();
            n.valor = c->fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
            run.linha(f, linhaSulamerica(n, k.Cidade, k.Uf));
            // The reference picks which total grows, so each note enters exactly one. Each value
            // is rounded before it is added, so the totals match the two decimals printed on the
            // lines.
            double &soma = naCapital(n.cidadeDestino, k.Cidade) ? t.capital : t.interior;
            soma = text::roundMoney(soma + text::roundMoney(n.valor));
            run.passo();
        }
        for (const QString &l : rodapeSulamerica(t))
            run.linha(f, l);
    };
    p.mensagemFinal = [] { return QStringLiteral("Arquivo Gerado com Sucesso!"); };
    execucao().executa(p);
}

// Allianz and Mapfre -----------------------------------------------------------------------------

namespace {

data::Params dosImpressos(const frame::TelaDeExportacao &t, const char *serie)
{
    data::Params x = t.parametros(QString(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
    x << consulta::texto("Situacao", Impresso) << consulta::texto("Serie", QLatin1String(serie));
    return x;
}

}  // namespace

TForm_SeguroAllianz::TForm_SeguroAllianz(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeSeguradora(declaracaoDaSeguradora("Form_SeguroAllianz", "Arquivo para Seguradora Allianz", "C:\\CARROVELOX\\VRK_ALLIANZ.TXT", hoje),
                       operacional, parent)
{
}

void TForm_SeguroAllianz::gera()
{
    // the branch list is shown but every branch's bills are declared
    geraPorConhecimento(consulta::ConhecimentosAllianz, dosImpressos(*this, "UNI"), [this] { return caminho("Edit_Arquivo"); },
                        [](const ConhecimentoSegurado &b) { return QStringList{registroAllianz(b)}; });
}

TForm_SeguroMapfre::TForm_SeguroMapfre(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeSeguradora(declaracaoDaSeguradora("Form_SeguroMapfre", "Arquivo para Seguradora Mapfre", "C:\\CARROVELOX\\VRK_MAPFRE.TXT", hoje), operacional,
                       parent)
{
}

// Runs the same query and parameters as Allianz and differs only in the record, so a change to
// that query reaches both files.
void TForm_SeguroMapfre::gera()
{
    geraPorConhecimento(consulta::ConhecimentosAllianz, dosImpressos(*this, "UNI"), [this] { return caminho("Edit_Arquivo"); },
                        [](const ConhecimentoSegurado &b) { return QStringList{registroMapfre(b)}; });
}

// Porto Seguro -----------------------------------------------------------------------------------

TForm_PortoSeguro::TForm_PortoSeguro(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeSeguradora(declaracaoDaSeguradora("Form_PortoSeguro", "Arquivo para Seguradora Porto Seguro", "C:\\CARROVELOX\\PORTOSEGURO.TXT", hoje),
                       operacional, parent)
{
    linkDoSite(QStringLiteral("           Favor importar o arquivo no site "), instalacao::chave::SitePortoSeguro);
    LinkLabel_Site = m_link;
}

// Takes bills already printed, of two series. The lambda refers to the local empresa, which
// outlives the run because geraPorConhecimento finishes before this method returns.
void TForm_PortoSeguro::gera()
{
    data::Params x = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("Inicio"), QStringLiteral("Fim"));
    x << consulta::texto("Situacao", Impresso) << consulta::texto("Serie1", QStringLiteral("UNI")) << consulta::texto("Serie2", QStringLiteral("NFST"));
    const QString empresa = shell::Config().CnpjEmpresa;
    geraPorConhecimento(consulta::ConhecimentosPortoSeguro, x, [this] { return caminho("Edit_Arquivo"); },
                        [&empresa](const ConhecimentoSegurado &b) { return QStringList{registroPortoSeguro(b, empresa)}; });
}

TForm_PortoSeguroNovo::TForm_PortoSeguroNovo(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeSeguradora(
          [&] {
              frame::DeclaracaoDaExportacao d = declaracaoDaSeguradora("Form_PortoSeguroNovo", "Arquivo para Seguradora Porto Seguro (Novo)",
                                                           "C:\\CARROVELOX 3.0\\PORTOSEGURO.TXT", hoje);
              return d;
          }(),
          operacional, parent)
{
    // this one opens on today only
    DateTimePicker_Inicio->setDate(declaracao().hoje);
    linkDoSite(QStringLiteral("Favor importar o Arquivo no site "), instalacao::chave::SitePortoSeguroNovo);
    LinkLabel_Site = m_link;
}

// Unlike TForm_PortoSeguro it takes bills still waiting to be printed, and three series instead of
// two. o is filled inside arquivo: still empty while the parameters are built, complete when the
// first line is formed.
void TForm_PortoSeguroNovo::gera()
{
    OrigemPortoSeguro o;
    const shell::TConfig &k = shell::Config();
    data::Params x = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("Inicio"), QStringLiteral("Fim"));
    x << consulta::texto("Situacao", QStringLiteral("AGUARDANDO IMPRESSAO")) << consulta::texto("Serie1", QStringLiteral("UNI"))
      << consulta::texto("Serie2", QStringLiteral("NFST")) << consulta::texto("Serie3", QStringLiteral("NF"));
    const auto arquivo = [&] {
        o = codigosDaInstalacao(instalacao::nome(k), [](const char *chave) { return shell::dadoDaInstalacao(chave); });
        o.ufDaSessao = k.Uf;
        o.cnpjDaSessao = k.CnpjFilial;
        const QString escolhida = filial();
        frame::abreSelecao(ClientDataSet_Geral, consulta::CnpjDaFilial, {consulta::texto("Filial", escolhida)});
        // A branch that is not found gives an empty CNPJ, which the length test below refuses like
        // a malformed one.
        const QString cnpj = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName(QStringLiteral("Cnpj"))->asString();
        ClientDataSet_Geral->close();
        o.cnpjDaFilialEscolhida = shell::DesformataDocumento(cnpj).trimmed();
        // a nameless file with the CNPJ's positions missing would reach the insurer as someone else's
        if (o.cnpjDaFilialEscolhida.size() != 14)
            throw ErroDaExportacao(QString::fromUtf8("A Filial %1 não tem o CNPJ no formato 99.999.999/9999-99: o arquivo não foi gerado")
                                       .arg(escolhida));
        // The name goes into the field before caminho is asked for that field, and the final
        // message shows it too. Each run replaces the former path, and the CNPJ in the name gives
        // every branch its own file.
        edit("Edit_Arquivo")->setText(QStringLiteral("C:\\CARROVELOX 3.0\\PORTOSEGURO_") + frame::pedacoDoNome(o.cnpjDaFilialEscolhida) +
                                      QStringLiteral(".TXT"));
        return caminho("Edit_Arquivo");
    };
    // Each bill gives its E line followed at once by its A line. o must be captured by reference,
    // since it is filled only after this lambda is made.
    geraPorConhecimento(consulta::ConhecimentosPortoSeguroNovo, x, arquivo,
                        [&o](const ConhecimentoSegurado &b) { return QStringList{linhaEPortoSeguro(b, o), linhaAPortoSeguro(b, o)}; });
}

// The names are plain text that the compiler does not compare with the classes, so renaming a
// class leaves its registered name as it was.
void registraTelasDasSeguradoras()
{
    ui::registerScreen(QStringLiteral("TForm_SeguroSulamerica"), [] { return new TForm_SeguroSulamerica; });
    ui::registerScreen(QStringLiteral("TForm_SeguroAllianz"), [] { return new TForm_SeguroAllianz; });
    ui::registerScreen(QStringLiteral("TForm_SeguroMapfre"), [] { return new TForm_SeguroMapfre; });
    ui::registerScreen(QStringLiteral("TForm_PortoSeguro"), [] { return new TForm_PortoSeguro; });
    ui::registerScreen(QStringLiteral("TForm_PortoSeguroNovo"), [] { return new TForm_PortoSeguroNovo; });
}

}  // namespace cv::exports::seguradoras
