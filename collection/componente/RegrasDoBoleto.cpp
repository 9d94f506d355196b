/*
 * Translates the screen's account and invoice records into the settings and documents that
 * ContaCorrente prints or writes to a file, with the bank-specific rules on the way.
 * configuraComponente fills the account; adicionaDocumento then appends a document for printing,
 * adicionaDocumentoRemessa one for the remittance. montaDemonstrativo builds the statement's HTML
 * one page per call, with the position and running totals held by the caller between calls. Its
 * result supplies the demonstrativo and maisPaginas that adicionaDocumento takes.
 */
#include "collection/componente/RegrasDoBoleto.h"

#include "collection/componente/ContaCorrente.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EditMask.h"

namespace cv::collection::componente {

namespace {

QString digitosDe(const QString &s)
{
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

// The masks are written with doubled backslashes because C++ consumes one; the mask itself sees a
// single one before each literal character.
QString mascara(const char *m, const QString &digitos) { return ui::EditMask::parse(QLatin1String(m)).layout(digitos); }

// The format has to match the one diaDoTexto parses in ContaCorrente.cpp. An invalid date becomes
// empty text, which that function turns into an empty Data.
QString dia(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The text before the marker, the value, and the text from `salto` characters after its start.
QString trocaMarcador(const QString &descricao, qsizetype em, const QString &valor, qsizetype salto)
{
    // The added blanks come on top of those already in the text: "APOS XX DIAS" with 5 gives two
    // blanks on each side of the 5. A `salto` that runs past the end just leaves no tail.
    return descricao.left(em) + u' ' + valor + u' ' + descricao.mid(em + salto);
}

QString comDigito(const ContaDoBoleto &c)
{
    // The dash appears only with a digit: "1234" and "5" give "1234-5", "1234" alone stays "1234".
    const QString digito = c.digitoDoCedente.trimmed();
    return c.codigoDoCedente.trimmed() + (digito.isEmpty() ? QString() : u'-' + digito);
}

void documentoDoSacado(DocumentoCobranca &doc, const DuplicataDoBoleto &d)
{
    // Up to 11 characters is taken as a CPF, anything longer as a CNPJ. An empty one lands in the
    // CPF field, which preencheTitulo reads as absent.
    const QString cnpj = d.cnpj.trimmed();
    (cnpj.size() <= 11 ? doc.CPFSacado : doc.CNPJSacado) = cnpj;
}

int inteiroDe(const QVariant &v)
{
    // Null and text that is no number both give 0, which the callers treat as having no
    // complement.
    return v.isNull() ? 0 : v.toInt();
}

// Pads on the left to 11 characters; a longer value is not cut.
QString duasCasas(double v) { return text::formatFloat(u"0.00", v).rightJustified(11, u' '); }

// The text goes in as markup, not escaped, and the totals rows depend on that for their bold tags
// and spacing.
QString celula(const char *alinhamento, const QString &texto)
{
    return QStringLiteral("<TD  align=\"%1\">").arg(QLatin1String(alinhamento)) + texto + QStringLiteral("</TD>");
}

QString marcaDeNotas(const QVariant &qtde)
{
    // The quantity is compared as text: "0", "1" and an empty value give a blank, while "2" and
    // "10" sort after "1" and give the plus sign.
    return qtde.isNull() || qtde.toString().trimmed() <= QLatin1String("1") ? QStringLiteral(" ") : QStringLiteral("+");
}

// Counts data rows only; the header row and the totals come on top.
constexpr int kLinhasPorPagina = 33;

// Ends inside an open table row: montaDemonstrativo adds the column headings to it and then closes
// it.
const char *const kCabecaDoDemonstrativo =
    "<HTML><HEAD><TITLE> Carrovelox </TITLE>"
    "<style type=\"text/css\">"
    "body { font-family: Times, Arial, Courier New, Helvetica, sans-serif; font-size: 08px; "
    "scrollbar-face-color: #DEDEDE; scrollbar-highlight-color: #F0F0F0; scrollbar-shadow-color: #C0C0C0; "
    "scrollbar-3dlight-color: #F0F0F0; scrollbar-arrow-color: #808080; scrollbar-track-color: #EEEEEE; "
    "scrollbar-darkshadow-color: #C0C0C0; }"
    ".titulo { font-family: Times, Arial, Courier New, Tahoma; color: #FF0000; font-weight: bold; }"
    ".negrito { font-family: Times, Arial, Courier New, Tahoma; font-weight: bold; }"
    ".ftwb { font-family: Times, Arial, Courier New, Tahoma; font-size: 8px; color: #000000; font-weight: bold; vertical-align: top; }"
    ".ftwb2 { font-family: Times, Arial, Courier New, Tahoma; font-size: 7px; color: #000000; font-weight: normal; vertical-align: top; }"
    ".ftwa { font-family: Times, Arial, Courier New, Tahoma; font-size: 7px; color: #000000; text-align: right; font-weight: normal; }"
    "</style></HEAD><BODY>"
    "<div align=\"center\"></div><table></table>"
    "<TABLE cellPadding=1 width=\"100%\" align=center><TBODY><TR class=\"ftwb\">";

} // namespace

// Puts the complement into the description at the marker the bank uses. Without a complement the
// description comes back unchanged for any bank; with one, a bank not handled here gives empty
// text, so the description is dropped. A handled bank whose text has no marker keeps it as it is.
QString textoDaInstrucaoCodificada(const QString &banco, const QString &descricao, int complemento, const QDate &vencimento)
{
    if (complemento < 1)
        return descricao;
    const QString b = banco.trimmed();
    const QString n = QString::number(complemento);
    if (b == QLatin1String("341")) {
        // "XX" is looked for first, so a description holding both markers gets the number and
        // keeps its "DD".
        if (const qsizetype xx = descricao.indexOf(QLatin1String("XX")); xx >= 0)
            return trocaMarcador(descricao, xx, n, 2);
        // This marker takes a date, not the number of days: due on the 10th with complement 5
        // prints the 15th. Six characters are replaced, counted from the first D. An invalid due
        // date leaves only blanks there.
        if (const qsizetype dd = descricao.indexOf(QLatin1String("DD")); dd >= 0)
            return trocaMarcador(descricao, dd, dia(vencimento.addDays(complemento)), 6);
        return descricao;
    }
    if (b == QLatin1String("041")) {
        if (const qsizetype nn = descricao.indexOf(QLatin1String("NN")); nn >= 0)
            return trocaMarcador(descricao, nn, n, 2);
        return descricao;
    }
    if (b == QLatin1String("008")) {
        if (const qsizetype xx = descricao.indexOf(QLatin1String("XX")); xx >= 0)
            return trocaMarcador(descricao, xx, n, 2);
        return descricao;
    }
    return QString();
}

// Joins the coded instruction and the two free texts with line breaks between them only, so a
// missing first part leaves no empty line on top. Blank free texts are skipped.
QString montaInstrucoes(const ContaDoBoleto &conta, const QDate &vencimento)
{
    QString texto = textoDaInstrucaoCodificada(conta.banco, conta.instrucao, inteiroDe(conta.complemento), vencimento);
    for (const QString *livre : {&conta.instrucaoLivre01, &conta.instrucaoLivre02})
        if (!livre->trimmed().isEmpty())
            texto += (texto.isEmpty() ? QString() : QStringLiteral("<br>")) + *livre;
    return texto;
}

// Sets the account up before documents are added. A null `remessa` means printing only and leaves
// the component's remittance settings untouched.
void configuraComponente(ContaCorrente &c, const ContaDoBoleto &conta, const QString &contador, const QString &logotipo,
                         const QString &pastaDoPrograma, const ConfiguracaoDaRemessa *remessa)
{
    const QString banco = conta.banco.trimmed();
    const QString agencia = conta.agencia.trimmed();
    QString cedente;
    if (banco == QLatin1String("041")) {
        // Keeps the last five digits, so extra ones on the left are lost.
        c.CodigoAgencia = mascara("000\\.00;0; ", digitosDe(agencia).right(5));
        cedente = mascara("000000\\.0\\.00;0; ", digitosDe(conta.codigoDoCedente.trimmed() + conta.digitoDoCedente.trimmed()));
        c.OutroDadoConfiguracao1 = QStringLiteral("08");
    } else if (banco == QLatin1String("389")) {
        c.CodigoAgencia = agencia;
        cedente = comDigito(conta);
    } else {
        // Here the first four characters count, filled with zeros on the left: "12" becomes "0012"
        // and "12345" becomes "1234".
        c.CodigoAgencia = mascara("0000;0; ", agencia.left(4).rightJustified(4, u'0'));
        // The check digit is joined on before the last nine digits are taken, so it ends up after
        // the mask's dash, where numeroEDigito looks for it.
        cedente = mascara("00000000\\-0;0; ", digitosDe(comDigito(conta)).right(9));
        c.OutroDadoConfiguracao1 = digitosDe(conta.contaCorrente).right(7).rightJustified(7, u'0');
    }
    QString numeroDaConta = conta.contaCorrente.trimmed();
    // Padding comes before the cut, which gives exactly ten digits: "12345" becomes "0000012345",
    // and the mask sets the last 5 apart as the check digit.
    if (banco == QLatin1String("008"))
        numeroDaConta = mascara("000000000\\-0;0; ", digitosDe(numeroDaConta).rightJustified(10, u'0').right(10));
    // For bank 389 the payee's code takes the place of the account number, and the code itself
    // becomes a fixed value on the next line.
    c.NumeroContaCorrente = banco == QLatin1String("389") ? cedente : numeroDaConta;
    c.CodigoCedente = banco == QLatin1String("389") ? QStringLiteral("12") : cedente;
    // The counter's width sets the range: six characters give "000001" to "999999".
    const qsizetype largura = contador.trimmed().size();
    c.InicioNossoNumero = QStringLiteral("1").rightJustified(largura, u'0');
    c.FimNossoNumero = QString(largura, u'9');
    c.NomeCedente = conta.nomeCedente;
    c.CnpjCedente = conta.cnpjCedente;
    c.Carteira = conta.carteira.trimmed();
    PadroesBoletoImpresso &impresso = c.PadroesBoleto.PadroesBoletoImpresso;
    impresso.ArquivoLogotipo = logotipo;
    impresso.CaminhoImagensCodigoBarras = pastaDoPrograma + QStringLiteral("/Imagens/");
    if (remessa) {
        c.ArquivoRemessa.Sequencia = remessa->sequencia;
        c.ArquivoRemessa.Diretorio = remessa->diretorio;
        c.ArquivoRemessa.Arquivo = remessa->arquivo;
        // GravaArquivoRemessa accepts just these two names, and the first for bank 008 alone; any
        // other pairing makes it throw.
        c.ArquivoRemessa.Layout = banco == QLatin1String("008") ? QStringLiteral("FEBRABAN240") : QStringLiteral("CNAB400");
    }
    impresso.MargemSuperior = 3;
    if (banco == QLatin1String("041"))
        c.OutroDadoConfiguracao1 = QStringLiteral("08");
}

// chaveDaMinhaChave cuts this text back by position, so the two must change together. The cut fits
// when company, invoice and series are 2, 8 and 3 characters wide.
QString minhaChave(const DuplicataDoBoleto &d)
{
    return d.empresa + u' ' + d.fatura + u' ' + d.serie + u' ' + d.ordem;
}

ChaveDaMinhaChave chaveDaMinhaChave(const QString &k)
{
    // In "01 00001234 001 1" the parts start at 0, 3, 12 and 16, skipping the blanks between them.
    // A text that is too short gives empty parts.
    return {k.mid(0, 2).trimmed(), k.mid(3, 8).trimmed(), k.mid(12, 3).trimmed(), k.mid(16, 7).trimmed()};
}

// Appends a document for printing, either a first print or a reprint, and returns a reference into
// the component's list so the caller can adjust it; it holds until the list is cleared.
DocumentoCobranca &adicionaDocumento(ContaCorrente &componente, const ContaDoBoleto &conta, const DuplicataDoBoleto &d,
                                     qint64 contador, const QString &demonstrativo, bool maisPaginas, const QDate &hoje)
{
    DocumentoCobranca &doc = componente.DocumentosCobranca.Add();
    documentoDoSacado(doc, d);
    doc.ValorJurosDiaAtraso = d.jurosAoDia;
    QString instrucoes;
    if (d.situacao.trimmed() == QLatin1String("AGUARDANDO IMPRESSAO")) {
        // The next number after the counter, stored as an integer so that Paginas pads it and
        // calculates its digit. The counter itself is not advanced here.
        doc.NossoNumero = QVariant::fromValue<qint64>(contador + 1);
        doc.MinhaChave = minhaChave(d);
        instrucoes = montaInstrucoes(conta, d.vencimento);
    } else {
        doc.NossoNumero = d.nossoNumero;
        // A full number is the bank's width plus one digit. With a width of 8, eight characters
        // mean the digit is missing and must be calculated, while nine mean the last one is the
        // digit.
        if (d.nossoNumero.size() < componente.MascaraNossoNumero() + 1)
            doc.CalculaDacNossoNumero = true;
        // A reprint uses the instructions stored with the invoice, not the account's present ones.
        if (!d.descricaoInstrucaoCodificada.isEmpty())
            instrucoes = textoDaInstrucaoCodificada(conta.banco, d.descricaoInstrucaoCodificada, inteiroDe(d.complementoInstrucaoCodificada),
                                                    d.vencimento)
                         + QStringLiteral("<br>");
        if (!d.instrucaoLivre01.isEmpty())
            instrucoes += d.instrucaoLivre01 + QStringLiteral("<br>");
        if (!d.instrucaoLivre02.isEmpty())
            instrucoes += d.instrucaoLivre02;
    }
    doc.PadroesBoleto.Demonstrativo = demonstrativo;
    doc.PadroesBoleto.InstrucoesCaixa = instrucoes;
    // This spacing does not reach the printed fields: textoSimples turns them into plain text and
    // collapses the blanks.
    const QString prefixo = QStringLiteral("<html>") + QStringLiteral("&nbsp ").repeated(14);
    doc.NomeSacado = prefixo + QStringLiteral("</html>") + d.razaoSocial;
    doc.EnderecoSacado = prefixo + QStringLiteral("&nbsp &nbsp &nbsp &nbsp &nbsp &nbsp </html>") + d.tipoDeEndereco + u' ' + d.endereco
                         + u',' + d.numero + QStringLiteral("<br>");
    doc.BairroSacado = prefixo + QStringLiteral("&nbsp &nbsp &nbsp &nbsp </html>") + d.bairro;
    doc.CidadeSacado = d.cidade;
    doc.EstadoSacado = d.uf;
    doc.CepSacado = d.cep;
    doc.DataDocumento = dia(d.emissao);
    doc.NumeroDocumento = d.fatura + u' ' + d.serie;
    doc.Aceite = conta.aceite.trimmed();
    // Two letters are what especieDoTipo compares; a pair it does not know becomes its default
    // type.
    doc.TipoDocumentoCobranca = conta.descricaoEspecie.left(2);
    doc.DataProcessamento = dia(hoje);
    if (d.vencimento.isValid())
        doc.DataVencimento = dia(d.vencimento);
    // With further pages to come the value is zero, so only the statement's last page carries the
    // balance due.
    doc.ValorDocumento = maisPaginas ? 0 : d.saldo;
    return doc;
}

// Appends a document for the remittance file. Unlike the print version it passes plain text
// without spacing, and it turns the coded instruction into fields whose meaning depends on the
// bank.
DocumentoCobranca &adicionaDocumentoRemessa(ContaCorrente &componente, const ContaDoBoleto &conta, const DuplicataDoBoleto &d)
{
    const QString banco = conta.banco.trimmed();
    DocumentoCobranca &doc = componente.DocumentosCobranca.Add();
    documentoDoSacado(doc, d);
    doc.MinhaChave = minhaChave(d);
    doc.NomeSacado = d.razaoSocial;
    doc.EnderecoSacado = d.tipoDeEndereco + u' ' + d.endereco + u',' + d.numero;
    doc.BairroSacado = d.bairro;
    doc.CidadeSacado = d.cidade;
    doc.EstadoSacado = d.uf;
    doc.CepSacado = d.cep;
    doc.NumeroDocumento = d.empresa + d.fatura + d.serie + d.ordem;
    doc.DataDocumento = dia(d.emissao);
    doc.DataVencimento = dia(d.vencimento);
    doc.ValorDocumento = d.saldo;
    doc.ValorJurosDiaAtraso = d.jurosAoDia;
    // Portfolio 05 sends no number of its own; GravaArquivoRemessa pads this 0 with zeros to the
    // bank's width.
    if (conta.carteira.trimmed() == QLatin1String("05"))
        doc.NossoNumero = QVariant::fromValue<qint64>(0);
    else
        doc.NossoNumero = d.nossoNumero;
    doc.Aceite = conta.aceite;
    doc.TipoDocumentoCobranca = conta.descricaoEspecie.left(2);
    const QString codigo = d.instrucaoCodificada.trimmed();
    if (!codigo.isEmpty()) {
        doc.InstrucaoCobranca1 = codigo;
        const int complemento = inteiroDe(d.complementoInstrucaoCodificada);
        // The code travels even without a complement; only the protest days need one.
        if (complemento > 0) {
            bool numero = false;
            const int n = codigo.toInt(&numero);
            // Compared as a number, so "09" and "9" both match, whereas the other two banks' codes
            // must match as text.
            if (banco == QLatin1String("341") && numero && (n == 9 || n == 42 || n == 81 || n == 82)) {
                doc.DiasProtesto = complemento;
                // Leaves out just the printed sentence; the days still set the protest date in
                // preencheTitulo.
                doc.NaoGerarMensagemProtesto = true;
            } else if (banco == QLatin1String("041") && codigo == QLatin1String("09")) {
                doc.DiasProtesto = complemento;
                doc.NaoGerarMensagemProtesto = true;
                doc.Aceite = QStringLiteral("A");
            } else if (banco == QLatin1String("008") && codigo == QLatin1String("01")) {
                // The message flag stays off here, so a complement of 5 also adds the line
                // "PROTESTAR APOS 5 DIAS DO VENCIMENTO".
                doc.DiasProtesto = complemento;
            }
        }
    }
    // The first free text goes where the bank takes it: the guarantor field for 341 and 041,
    // nowhere for 389, and an extra instruction line for the rest.
    if (!d.instrucaoLivre01.isEmpty()) {
        if (banco == QLatin1String("341") || banco == QLatin1String("041"))
            doc.SacadorAvalista = d.instrucaoLivre01;
        else if (banco != QLatin1String("389"))
            doc.PadroesBoleto.InstrucoesCaixa = d.instrucaoLivre01;
    }
    // The daily interest value is still sent; only its instruction line is left out.
    if (banco == QLatin1String("041") || banco == QLatin1String("341")
        || (banco == QLatin1String("389") && conta.carteira.trimmed() != QLatin1String("06")))
        doc.NaoGerarMensagemJuros = true;
    if (banco == QLatin1String("008"))
        componente.ArquivoRemessa.NaoGerarRegistroDetalhe4 = true;
    if (banco == QLatin1String("389"))
        doc.QuantidadeMoeda = 0;
    doc.ControleProcessamentoDocumento.GravaRemessa = 0;
    return doc;
}

// Builds one page, starting at `posicao` and moving it past the rows written. With 70 rows, three
// calls leave it at 33, 66 and 70; the first two return true for more pages and the third adds the
// totals. Any entry in `notas` selects the service layout, and `conhecimentos` is then ignored.
PaginaDoDemonstrativo montaDemonstrativo(const QList<ConhecimentoDoDemonstrativo> &conhecimentos,
                                         const QList<NotaDoDemonstrativo> &notas, qsizetype &posicao,
                                         TotaisDoDemonstrativo &totais, double desconto, const QString &obsFatura)
{
    const bool servico = !notas.isEmpty();
    const qsizetype total = servico ? notas.size() : conhecimentos.size();
    QString h = QLatin1String(kCabecaDoDemonstrativo);
    if (servico) {
        for (const char *c : {"N.F.", "SERIE", "DATA", "FILIAL"})
            h += celula("left", QLatin1String(c));
        h += celula("right", QStringLiteral("TOTAL"));
    } else {
        for (const char *c : {"CTRC", "ORI/DES", "REMETENTE/DESTINATARIO"})
            h += celula("left", QLatin1String(c));
        for (const char *c : {"VOL", "PESO", "N.F.", "C/F", "VLR N.F", "FRETE"})
            h += celula("right", QLatin1String(c));
    }
    h += QStringLiteral("</TR>");
    TotaisDoDemonstrativo pagina;
    int linhas = 0;
    QString marca = QStringLiteral(" ");
    // An empty list, or a position already at the end, writes no rows and goes straight to the
    // totals.
    while (posicao < total && linhas < kLinhasPorPagina) {
        h += QStringLiteral("<TR class=\"ftwb2\">");
        if (servico) {
            const NotaDoDemonstrativo &n = notas[posicao];
            h += celula("left", n.notaFiscal) + celula("left", n.serie) + celula("left", n.dataCadastro) + celula("left", n.filialOrigem);
            h += celula("right", text::formatFloat(u"#,###,###0.00", n.total));
            pagina.servicos += n.total;
        } else {
            const ConhecimentoDoDemonstrativo &k = conhecimentos[posicao];
            marca = marcaDeNotas(k.qtdeNF);
            h += celula("left", k.conhecimento.left(9)) + celula("left", k.siglaOrigem.left(3) + u'/' + k.siglaDestino.left(3))
                 + celula("left", k.remetente.left(26));
            h += celula("right", text::formatFloat(u"0", k.volumes).rightJustified(7, u' '))
                 + celula("right", text::formatFloat(u"#######0.00", k.peso)) + celula("right", k.notaFiscal.left(6) + u' ' + marca)
                 + celula("right", k.cifFob.left(3)) + celula("right", duasCasas(k.valorDaNota)) + celula("right", duasCasas(k.freteTotal));
            pagina.notas += k.qtdeNF.isNull() ? 0 : k.qtdeNF.toLongLong();
            pagina.volumes += k.volumes;
            pagina.peso += k.peso;
            pagina.valorDaNota += k.valorDaNota;
            pagina.frete += k.freteTotal;
        }
        h += QStringLiteral("</TR>");
        ++linhas;
        ++posicao;
    }
    // The page's sums join the caller's running totals before the test for more pages, so the
    // closing row covers all pages and not just the last.
    totais.notas += pagina.notas;
    totais.volumes += pagina.volumes;
    totais.peso += pagina.peso;
    totais.valorDaNota += pagina.valorDaNota;
    totais.frete += pagina.frete;
    totais.servicos += pagina.servicos;
    // Exactly 33 rows end here with the totals on the same page; a 34th makes this a continued
    // page and moves the totals to the next.
    if (posicao < total) {
        h += QStringLiteral("</TBODY></TABLE></BODY><hr><p class=\"ftwa\" > Continua....... </p></HTML>");
        return {h, true};
    }
    h += QStringLiteral("</TBODY></TABLE><hr><TABLE cellPadding=1 width=\"100%\" align=center><TBODY><TR class=\"ftwb2\">");
    const QString vazia = QStringLiteral("<TD width=120></TD>");
    if (servico) {
        h += celula("left", QStringLiteral(" TOTAIS - NF(s): &nbsp &nbsp ") + QString::number(total)) + vazia + vazia;
        for (int i = 0; i < 4; ++i)
            h += celula("right", QString());
        h += celula("right", duasCasas(totais.servicos)) + QStringLiteral("</TR>");
    } else {
        h += celula("left", QStringLiteral(" TOTAIS - CTRC(s): &nbsp &nbsp ") + QString::number(total)) + vazia + vazia;
        h += celula("right", text::formatFloat(u"0", totais.volumes).rightJustified(7, u' '))
             + celula("right", text::formatFloat(u"#######0.00", totais.peso))
             + celula("right", QString::number(totais.notas) + u' ' + marca) + celula("right", duasCasas(totais.valorDaNota))
             + celula("right", duasCasas(totais.frete)) + QStringLiteral("</TR>");
        if (!obsFatura.trimmed().isEmpty())
            h += QStringLiteral("<TR class=\"ftwb2\">") + celula("left", QStringLiteral(" <br> <b> ") + obsFatura + QStringLiteral(" </b> "))
                 + QStringLiteral("</TR>");
    }
    h += QStringLiteral("</TBODY></TABLE></BODY>");
    // The discount is shown only for conhecimentos and only when positive; it is not subtracted
    // from the totals above.
    if (!servico && desconto > 0)
        h += QStringLiteral("<TABLE cellPadding=1 width=\"100%\" align=center><TBODY><TR class=\"ftwb2\">")
             + celula("left", QStringLiteral(" <b>") + QStringLiteral("Desconto concedido R$") + duasCasas(desconto) + QStringLiteral(" </b> "))
             + QStringLiteral("</TR></TBODY></TABLE>");
    // Fills short pages towards a common height: 10 rows get 14 breaks, 24 or more get none. The
    // max keeps the count from going negative on pages of 25 to 33 rows.
    h += QStringLiteral("<br>").repeated(std::max(0, 24 - linhas));
    h += QStringLiteral("</HTML>");
    // Clears the totals for the next invoice. `posicao` stays at the end of this list, so the
    // caller has to set it back to 0 before starting another.
    totais = TotaisDoDemonstrativo{};
    return {h, false};
}

} // namespace cv::collection::componente
