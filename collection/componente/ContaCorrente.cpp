/*
 * Turns the account's settings and its collection documents into boleto pages or a bank remittance
 * file. Both outputs build one title per document through preencheTitulo and then settle the nosso
 * número themselves, because a page and a file treat its check digit differently. Paginas feeds
 * the two print calls and writes each printed number back into its document as text.
 * GravaArquivoRemessa leaves the documents as they are and takes a number with or without its
 * digit. An empty document list stops either path with ErroDeCobranca.
 */
#include "collection/componente/ContaCorrente.h"

#include "collection/banks/Arquivos240.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "collection/printouts/LayoutsDoBoleto.h"
#include "platform/print/PageRender.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace cv::collection::componente {

namespace {

ErroDeCobranca erroDoComponente(const QString &m) { return ErroDeCobranca(m); }

QString soDigitos(const QString &s)
{
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

// "1234567-8": the number's digits and what follows the dash. A mask filled short leaves the
// place after the dash blank ("1234567 - "): then the last digit is the check digit.
std::pair<QString, QString> numeroEDigito(const QString &s)
{
    // The last dash is the one that splits, and earlier ones are dropped from the number:
    // "12-345-6" gives "12345" and "6". What follows it is trimmed but not filtered, so a letter
    // survives as the digit: "1234-X" gives "1234" and "X".
    const qsizetype traco = s.lastIndexOf(u'-');
    if (traco < 0)
        return {soDigitos(s), QString()};
    const QString digito = s.mid(traco + 1).trimmed();
    // Borrowing the last digit needs at least two of them; a lone "5 - " stays the number "5" with
    // an empty digit.
    if (digito.isEmpty() && soDigitos(s).size() > 1)
        return {soDigitos(s).chopped(1), soDigitos(s).right(1)};
    return {soDigitos(s.left(traco)), digito};
}

// "&nbsp " without its semicolon, as the screen writes it, is a blank to a browser.
QString comEntidades(QString html)
{
    // The lookahead skips entities that already end in a semicolon, which would otherwise get a
    // second one that shows up as text.
    static const QRegularExpression semPontoEVirgula(QStringLiteral("&nbsp(?!;)"), QRegularExpression::CaseInsensitiveOption);
    return html.replace(semPontoEVirgula, QStringLiteral("&nbsp;"));
}

// The payer's texts arrive with the screen's HTML spacing; the engine's layout prints plain text.
QString textoSimples(const QString &html)
{
    return QTextDocumentFragment::fromHtml(comEntidades(html)).toPlainText().simplified();
}

Data diaDoTexto(const QString &s)
{
    // Blank text, or text that is not a full date in this format, becomes a default Data instead
    // of an error; preencheTitulo tests the due date with vazia() before it calculates from it.
    const QDate d = QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Data::de(d) : Data();
}

TEspecieDocumento especieDoTipo(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("DS"))
        return TEspecieDocumento::edDuplicataServico;
    if (t == QLatin1String("NP"))
        return TEspecieDocumento::edNotaPromissoria;
    if (t == QLatin1String("RC") || t == QLatin1String("RE"))
        return TEspecieDocumento::edRecibo;
    // Every other type lands here, a blank one included.
    return TEspecieDocumento::edDuplicataMercantil;
}

// Asks for the stored type, not whether the value could convert: the text "123" is no integer
// here. Paginas relies on that, since an integer has no check digit yet while a text may already
// end in one.
bool ehInteiro(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Bank 008's FEBRABAN 240 file: the frame's writer over the bank's header fields.
void gravaFebraban240(TbolCobranca &c)
{
    recusaValoresNegativos(c);
    QStringList linhas;
    gerarRemessaCNAB240(kRemessa008, c, linhas);
    gravaLinhasDaRemessa(c.NomeArquivo, linhas, TLayoutArquivo::laCNAB240);
}

} // namespace

// The width excludes the check digit, and an unlisted bank gets 10. Both outputs pad to it,
// Paginas refuses longer numbers, GravaArquivoRemessa recognises a stored digit by it and
// adicionaDocumento uses it to tell whether a reprint lacks its digit, so a changed width reaches
// all four.
int larguraDoNossoNumero(const QString &banco)
{
    static const QHash<QString, int> larguras = {
        {QStringLiteral("001"), 11}, {QStringLiteral("008"), 7},  {QStringLiteral("021"), 8},  {QStringLiteral("033"), 7},
        {QStringLiteral("041"), 10}, {QStringLiteral("104"), 10}, {QStringLiteral("151"), 9},  {QStringLiteral("237"), 11},
        {QStringLiteral("244"), 6},  {QStringLiteral("275"), 15}, {QStringLiteral("320"), 14}, {QStringLiteral("341"), 8},
        {QStringLiteral("347"), 6},  {QStringLiteral("356"), 15}, {QStringLiteral("389"), 10}, {QStringLiteral("394"), 14},
        {QStringLiteral("399"), 13}, {QStringLiteral("453"), 9},  {QStringLiteral("745"), 14}, {QStringLiteral("748"), 8}};
    return larguras.value(banco.trimmed(), 10);
}

// Trimmed once here, because the later comparisons with "008" and "237" are exact.
ContaCorrente::ContaCorrente(const QString &banco) : m_banco(banco.trimmed()) {}

int ContaCorrente::MascaraNossoNumero() const { return larguraDoNossoNumero(m_banco); }

// Fills what a printed page and a remittance share, then, only when remessa is true, the
// registration fields and instruction lines. It leaves the nosso número unset: each caller must
// add it afterwards.
void ContaCorrente::preencheTitulo(TbolTitulo &t, const DocumentoCobranca &d, bool remessa) const
{
    TbolCedente &ced = t.Cedente;
    ced.ContaBancaria.Banco.setCodigo(m_banco);
    ced.ContaBancaria.CodigoAgencia = soDigitos(CodigoAgencia);
    std::tie(ced.ContaBancaria.NumeroConta, ced.ContaBancaria.DigitoConta) = numeroEDigito(NumeroContaCorrente);
    std::tie(ced.CodigoCedente, ced.DigitoCodigoCedente) = numeroEDigito(CodigoCedente);
    ced.Nome = NomeCedente.trimmed();
    ced.NumeroCPFCGC = soDigitos(CnpjCedente);
    // A CPF has 11 digits and a CNPJ 14, so the length decides; an empty number counts as a
    // person.
    ced.TipoInscricao = ced.NumeroCPFCGC.size() > 11 ? TTipoInscricao::tiPessoaJuridica : TTipoInscricao::tiPessoaFisica;
    t.MotivoRejeicaoComando = ced.Nome;   // the layouts' payee line
    t.Carteira = Carteira.trimmed();

    TbolPessoa &sac = t.Sacado;
    // A filled CPF wins over a CNPJ. With both blank the payer is marked as a company with an
    // empty number.
    const bool cpf = !d.CPFSacado.trimmed().isEmpty();
    sac.NumeroCPFCGC = soDigitos(cpf ? d.CPFSacado : d.CNPJSacado);
    sac.TipoInscricao = cpf ? TTipoInscricao::tiPessoaFisica : TTipoInscricao::tiPessoaJuridica;
    sac.Nome = textoSimples(d.NomeSacado);
    sac.Endereco.Rua = textoSimples(d.EnderecoSacado);
    sac.Endereco.Bairro = textoSimples(d.BairroSacado);
    sac.Endereco.Cidade = textoSimples(d.CidadeSacado);
    sac.Endereco.Estado = d.EstadoSacado.trimmed().left(2);
    sac.Endereco.CEP = soDigitos(d.CepSacado).left(8);

    t.NumeroDocumento = d.NumeroDocumento;
    t.SeuNumero = d.MinhaChave;
    // "S" and "A" both mean accepted; adicionaDocumentoRemessa sets "A" for one of bank 041's
    // instructions. Anything else, blank included, is not accepted.
    t.AceiteDocumento = d.Aceite.trimmed() == QLatin1String("S") || d.Aceite.trimmed() == QLatin1String("A") ? TAceiteDocumento::adSim
                                                                                                            : TAceiteDocumento::adNao;
    t.EspecieDocumento = especieDoTipo(d.TipoDocumentoCobranca);
    t.DataDocumento = diaDoTexto(d.DataDocumento);
    t.DataVencimento = diaDoTexto(d.DataVencimento);
    t.DataProcessamento = diaDoTexto(d.DataProcessamento);
    t.ValorDocumento = Dinheiro::deDouble(d.ValorDocumento);
    t.ValorMoraJuros = Dinheiro::deDouble(d.ValorJurosDiaAtraso);
    // Interest starts the day after the due date: due on the 10th, it runs from the 11th. Without
    // a due date there is no day to count from and the field keeps its default.
    if (!t.DataVencimento.vazia())
        t.DataMoraJuros = Data(t.DataVencimento.valor() + 1);
    t.LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
    t.SacadorAvalista = d.SacadorAvalista;
    // Printing ends here; its instruction box is filled later by Paginas from the document's HTML.
    if (!remessa)
        return;
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
    t.EmissaoBoleto = TEmissaoBoleto::ebClienteEmite;
    t.InstrucaoCobranca = d.InstrucaoCobranca1.trimmed();
    // Both conditions are needed, as the protest date is counted from the due date: due on the
    // 10th with 5 days gives the 15th.
    if (d.DiasProtesto > 0 && !t.DataVencimento.vazia()) {
        t.DataProtesto = Data(t.DataVencimento.valor() + d.DiasProtesto);
        t.QuantidadeDias = QString::number(d.DiasProtesto);
    }
    // the two flags keep only these instruction lines out; the values still travel
    if (!d.NaoGerarMensagemJuros && !t.ValorMoraJuros.ehZero())
        t.Instrucoes << QStringLiteral("COBRAR JUROS DE R$ %1 POR DIA DE ATRASO")
                            .arg(QString::number(t.ValorMoraJuros.paraDouble(), 'f', 2).replace(u'.', u','));
    if (!d.NaoGerarMensagemProtesto && d.DiasProtesto > 0)
        t.Instrucoes << QStringLiteral("PROTESTAR APOS %1 DIAS DO VENCIMENTO").arg(d.DiasProtesto);
    const QString caixa = textoSimples(d.PadroesBoleto.InstrucoesCaixa);
    if (!caixa.isEmpty())
        t.Instrucoes << caixa;
}

// Builds all pages before anything is shown or printed. Each document's number is rewritten as its
// turn comes, so when a later document throws, the earlier ones already hold their printed text.
print::PageDocument ContaCorrente::Paginas()
{
    if (DocumentosCobranca.Count() == 0)
        throw erroDoComponente(QStringLiteral("Nenhum documento de cobrança para imprimir."));
    const int mascara = MascaraNossoNumero();
    const PadroesBoletoImpresso &padroes = PadroesBoleto.PadroesBoletoImpresso;
    // Loaded once and shared by all pages; a failed load leaves the image null.
    QImage logo;
    if (!padroes.ArquivoLogotipo.isEmpty() && QFileInfo(padroes.ArquivoLogotipo).isFile())
        logo.load(padroes.ArquivoLogotipo);
    print::PageDocument documento;
    for (int i = 0; i < DocumentosCobranca.Count(); ++i) {
        DocumentoCobranca &d = DocumentosCobranca[i];
        TbolTitulo t;
        preencheTitulo(t, d, false);
        QString numero, digito;
        // An integer is only padded, and its digit stays empty to be calculated below: with a
        // width of 8, 123 becomes "00000123". A negative one keeps its sign and fails the digits
        // check.
        if (ehInteiro(d.NossoNumero)) {
            numero = QString::number(d.NossoNumero.toLongLong()).rightJustified(mascara, u'0');
        } else {
            const QString texto = d.NossoNumero.toString().trimmed();
            // Text either lacks its digit and is padded like an integer, or ends in it and is
            // split: "123456789" gives "12345678" and "9". The split number is not padded.
            numero = d.CalculaDacNossoNumero ? texto.rightJustified(mascara, u'0') : texto.left(texto.size() - 1);
            if (!d.CalculaDacNossoNumero)
                digito = texto.right(1);
        }
        // Padding never shortens, so an overlong number is still overlong here. The comparison
        // with soDigitos catches letters and signs, and the last test catches empty text.
        if (numero.size() > mascara || soDigitos(numero) != numero || numero.isEmpty())
            throw erroDoComponente(QString::fromUtf8("Nosso Número %1 inválido para a máscara de %2 dígitos.")
                                       .arg(d.NossoNumero.toString())
                                       .arg(mascara));
        // Must be set before DigitoNossoNumero is called, which takes no argument and works on the
        // title itself.
        t.NossoNumero = numero;
        if (digito.isEmpty())
            digito = t.DigitoNossoNumero();
        printouts::ContextoDoBoleto contexto;
        contexto.LogoTipo = logo;
        contexto.CnpjFilial = CnpjCedente;
        contexto.DataProcessamento = t.DataProcessamento.vazia() ? QDate::currentDate() : t.DataProcessamento.paraQDate();
        printouts::ValoresDoBoleto v = printouts::PreencherPersonalizado(t, contexto);
        print::PageDocument pagina = printouts::PaginaDoPersonalizado(v);
        for (print::Page &p : pagina.pages) {
            for (print::PageItem &item : p.items) {
                // the body and the instruction box print the screen's HTML
                if (item.name == QLatin1String("txtInstrucoes") || item.name == QLatin1String("txtInstrucoes2")) {
                    // Replaces the plain text the layout put in these two items, which is why it
                    // happens after the page is built.
                    item.kind = print::PageItem::Kind::RichText;
                    item.text = comEntidades(item.name == QLatin1String("txtInstrucoes") ? d.PadroesBoleto.Demonstrativo
                                                                                          : d.PadroesBoleto.InstrucoesCaixa);
                    item.font.family = QStringLiteral("Times New Roman");
                    item.font.pointSize = 6;
                }
                // Moves each item down only; the horizontal position stays.
                item.rectMm.translate(0, padroes.MargemSuperior);
            }
            documento.pages << p;
        }
        // Overwritten on each pass, so the last document's page set-up stands. The title is set
        // after the loop because this assignment would replace it.
        documento.setup = pagina.setup;
        d.NossoNumero = numero + digito;
    }
    documento.setup.title = QStringLiteral("Boletos");
    return documento;
}

void ContaCorrente::ImprimeBoletos()
{
    print::previewPages(Paginas());
}

// By the time a failed print throws, Paginas has already rewritten the documents' numbers.
void ContaCorrente::ImprimeBoletosSemPreview()
{
    const print::PageDocument paginas = Paginas();
    if (!print::printPages(paginas))
        throw erroDoComponente(QString::fromUtf8("Os boletos não foram impressos."));
}

// The settings are checked in full before any title is built, so a wrong layout, name or sequence
// stops the call with no file started.
void ContaCorrente::GravaArquivoRemessa()
{
    if (DocumentosCobranca.Count() == 0)
        throw erroDoComponente(QString::fromUtf8("Nenhum documento de cobrança para a remessa."));
    const QString layout = ArquivoRemessa.Layout.trimmed().toUpper();
    const bool febraban = layout == QLatin1String("FEBRABAN240");
    if (!febraban && layout != QLatin1String("CNAB400"))
        throw erroDoComponente(QString::fromUtf8("Layout de remessa não suportado: %1").arg(ArquivoRemessa.Layout));
    if (febraban && m_banco != QLatin1String("008"))
        throw erroDoComponente(QString::fromUtf8("O layout FEBRABAN240 não está disponível para o banco %1.").arg(m_banco));
    // Any folder in the name is dropped, leaving Diretorio to decide the place: "x/rem.txt"
    // becomes "rem.txt". A name ending in a slash becomes empty and is refused.
    const QString nome = QFileInfo(ArquivoRemessa.Arquivo.trimmed()).fileName();
    if (nome.isEmpty() || ArquivoRemessa.Diretorio.trimmed().isEmpty())
        throw erroDoComponente(QString::fromUtf8("Diretório ou nome do arquivo de remessa não informado."));
    // toInt returns 0 on failure, so the flag is what separates bad text from a real zero. Leading
    // zeros are fine: "000123" is 123.
    bool ok = false;
    const qint32 sequencia = ArquivoRemessa.Sequencia.trimmed().toInt(&ok);
    if (!ok)
        throw erroDoComponente(QString::fromUtf8("Sequência do arquivo de remessa inválida: %1").arg(ArquivoRemessa.Sequencia));
    const int mascara = MascaraNossoNumero();
    TbolCobranca c;
    c.NomeArquivo = QDir(ArquivoRemessa.Diretorio).filePath(nome);
    c.NumeroArquivo = sequencia;
    c.DataArquivo = Data::de(QDateTime::currentDateTime());
    c.LayoutArquivo = febraban ? TLayoutArquivo::laCNAB240 : TLayoutArquivo::laCNAB400;
    c.TipoMovimento = TTipoMovimento::tmRemessa;
    for (int i = 0; i < DocumentosCobranca.Count(); ++i) {
        const DocumentoCobranca &d = DocumentosCobranca[i];
        TbolTitulo t;
        preencheTitulo(t, d, true);
        // a stored number carries its check digit; the files write their own, except bank 237's,
        // whose one field holds number and digit as the remittance screen hands them
        QString numero = ehInteiro(d.NossoNumero) ? QString::number(d.NossoNumero.toLongLong()) : d.NossoNumero.toString().trimmed();
        QString digito;
        if (numero.size() == mascara + 1) {
            digito = numero.right(1);
            numero.chop(1);
        }
        t.NossoNumero = numero.rightJustified(mascara, u'0');
        // The padded number is already in the title, as the calculation needs it when no digit was
        // stored.
        if (m_banco == QLatin1String("237"))
            t.NossoNumero += digito.isEmpty() ? t.DigitoNossoNumero() : digito;
        c.Titulos.Adicionar(t);
    }
    if (febraban)
        gravaFebraban240(c);
    else if (!c.GerarRemessa())
        throw erroDoComponente(QString::fromUtf8("O arquivo de remessa %1 não foi gerado.").arg(c.NomeArquivo));
    ArquivoRemessa.Arquivo = nome;
}

} // namespace cv::collection::componente
