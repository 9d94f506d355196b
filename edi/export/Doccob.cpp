/*
 * Turns invoices, with their bills and the bills' own invoices, into the fixed-width lines of
 * three collection files: DOCCOB 3.0A, CONCOB and the special regime's DOCCOB. Each writer puts
 * down the header records, then for each invoice its own record, its bills, their notes and a
 * total record. Most fields go through a layout by name, while the parts that vary by installation
 * or client are built as text and joined to the record's line. The proposed name has to be worked
 * out first, because the writers copy part of it into the opening "000" record. A value that
 * cannot be written throws, so the caller gets either the whole list of lines or none. The writers
 * only return lines; they neither save a file nor advance a counter.
 */
#include "edi/export/Doccob.h"

#include "shell/Formatacao.h"
#include "shell/Validacao.h"
#include "platform/text/NumberFormat.h"

namespace cv::edi::exporta {

namespace {

// The messages hold accented letters in UTF-8 source text, hence fromUtf8; QLatin1String, used
// here for plain ASCII, would garble them.
QString tx(const char *s) { return QString::fromUtf8(s); }
QString vd(int n, double x) { return shell::ValorSemPonto(n, 2, x); }
QString digitos(const QString &cnpj) { return shell::DesformataDocumento(cnpj.trimmed()); }

const text::FileLayout &layoutDoccob30()
{
    // Loaded on the first call and kept for the rest of the program, so the reference returned
    // here can be held by any record. If loading throws, the static stays uninitialised and the
    // next call tries again.
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/doccob30a.layout"));
    return *l;
}

// A field written outside the layout (the variants' tails): padded, never cut.
QString e(const QString &x, int n, const QString &dono, const char *campo)
{
    // The tails are joined end to end, so one character too many would push every later field out
    // of its column. Refusing is the only choice besides padding: with n = 3, "1" becomes "1  "
    // and "1234" throws.
    if (x.size() > n)
        throw ErroDoArquivoEdi(tx("%1: o campo %2 não cabe em %3 posições (\"%4\"). Nenhum arquivo foi gerado.").arg(dono, QLatin1String(campo)).arg(n).arg(x));
    return x.leftJustified(n, u' ');
}

// The bank's numbers go zero-filled; a letter there would reach the shipper's bank as an account,
// so the run stops before any file exists.
QString numeroDaConta(const QString &x, int n, const QString &dono, const char *campo)
{
    try {
        // Adding 0 leaves the number as it is; the call is made for its zero filling and for the
        // conversion error it raises on text that is not a number.
        return shell::IncrementaComZeros(x.trimmed(), 0, n);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(tx("%1: o campo %2 da conta do portador não é um número (\"%3\"). Nenhum arquivo foi gerado.")
                                   .arg(dono, QLatin1String(campo), x.trimmed()));
    }
}

// What the variants are chosen by: the installation's name and the client's membership of a
// lettered group, looked up by CNPJ. It keeps references only, so it must not outlive the context
// and the client it was built from; here it is always a local of the function that received both.
struct CasoDoccob {
    const ContextoDoccob &ctx;
    const ClienteEdi &cliente;
    bool eh(char l) const { return ctx.particulares.eh(QLatin1Char(l), cliente.cnpj); }
    const QString &nome() const { return ctx.instalacao; }
    // Both halves must hold: the same client letters at another installation do not select this
    // variant. The bill's tail and the proposed name both ask this question, so a change here
    // moves both.
    bool lonverdeTuv() const { return instalacao::lonverde(nome()) && (eh('T') || eh('U') || eh('V')); }
};

// Gives the 5 characters of a bill's series in DOCCOB 3.0A. The tests are not exclusive and run in
// order, so the last one that matches wins: a client in group R or P gets "  1  " whatever the
// installation chose before.
QString serieDoConhecimento(const ConhecimentoDoccob &k, const CasoDoccob &c, const QString &dono)
{
    // The series read is measured even where a fixed one replaces it below, so a series of 6
    // characters stops the run at every installation.
    QString s = e(k.serieDoConhecimento, 5, dono, "SerieDoConhecimento");
    const QString lida = k.serieDoConhecimento.trimmed();
    if (instalacao::zanquesa(c.nome()) && lida == QLatin1String("UNI"))
        s = QStringLiteral(" U   ");
    if (instalacao::zanquesa(c.nome()) && lida == QLatin1String("NFST"))
        s = QStringLiteral(" A   ");
    if (instalacao::lonverde(c.nome()))
        s = QStringLiteral("0    ");
    if (instalacao::stevira(c.nome()))
        s = QStringLiteral("1    ");
    if (instalacao::yru(c.nome())) {
        s = QStringLiteral("  1  ");
        if (c.eh('H'))
            s = QStringLiteral("  3  ");
        if (c.eh('I'))
            s = QStringLiteral("  2  ");
    }
    if (c.eh('R') || c.eh('P'))
        s = QStringLiteral("  1  ");
    return s;
}

// From position 31 on: the branch of origin, or a variant's freight and parties.
QString caudaDoConhecimento(const ConhecimentoDoccob &k, const CasoDoccob &c, const QString &dono)
{
    // An invalid date formats as an empty string, and the padding turns it into 8 blanks so that
    // the fields after it keep their place.
    const QString emissao = k.dataDeEmissao.toString(QStringLiteral("ddMMyyyy")).leftJustified(8, u' ');
    // Built before the variant is known, so a CNPJ too long for 14 positions stops the run even
    // for the forms that do not write the parties.
    const QString partes = e(digitos(k.cnpjRemetente), 14, dono, "CnpjRemetente") + e(digitos(k.cnpjDestinatario), 14, dono, "CnpjDestinatario");
    if (instalacao::cabrunel(c.nome()) && c.eh('C'))
        return vd(15, k.freteTotal) + emissao + QString(117, u' ');
    // This form has no blank filler: the line ends with the carrier's CNPJ. The carrier's comes
    // from the context, not from the bill's branch of origin.
    if (c.lonverdeTuv())
        return vd(15, k.freteTotal) + emissao + partes + e(digitos(c.ctx.transportadora.cnpj), 14, dono, "CnpjFilial");
    if (instalacao::rodoviarioKdw(c.nome())) {
        // Both forms of the tax block are 20 characters, 15 + 5 zeros here or 15 + 3 + 2 below, so
        // the 55 blanks start at the same column either way.
        QString imposto = QStringLiteral("000000000000000") + QStringLiteral("00000");
        // A zero ICMS still writes the base and the rate; only a negative one leaves the zeros.
        // The rate loses its decimals before it is filled to 3 digits: 7 gives "007", and 12.5
        // gives "012".
        if (k.freteIcms >= 0)
            imposto = vd(15, k.freteBaseDeCalculo) + e(QString::number(qint64(k.freteAliquotaIcms)).rightJustified(3, u'0'), 3, dono, "FreteAliquotaIcms") +
                      QStringLiteral("00");
        return vd(15, k.freteTotal) + emissao + partes + e(digitos(c.ctx.cnpjFixoKdw), 14, dono, kRegraCnpjKdw) + imposto + QString(55, u' ');
    }
    // The ordinary form, reached when no variant above has returned.
    return e(digitos(k.cnpjDaFilialDeOrigem), 14, dono, "Cnpj da filial de origem") + QString(140, u' ');
}

// Gives the series written before a note's number. As with the bill's series the last matching
// test wins, and here the client's groups come after the installations, with D after R.
QString serieDaNota(const NotaDoccob &n, const CasoDoccob &c, const QString &dono)
{
    // The series read is checked against its 3 positions only in the last branch, so an
    // installation that writes blanks or "01 " accepts a longer one without complaint.
    QString s = instalacao::semSerieDaNota(c.nome()) ? QStringLiteral("   ")
                : instalacao::zanquesa(c.nome())     ? QStringLiteral("01 ")
                                                     : e(n.serieDaNota.trimmed(), 3, dono, "SerieDaNota");
    // Puts the series read back, whichever of the three forms was chosen above.
    if (instalacao::rodoviarioKdw(c.nome()))
        s = e(n.serieDaNota.trimmed(), 3, dono, "SerieDaNota");
    if (instalacao::lonverde(c.nome()))
        s = QStringLiteral("1   ");
    if (instalacao::kzwTransportes(c.nome()))
        s = QStringLiteral("2   ");
    if (instalacao::stevira(c.nome()))
        s = QStringLiteral("1  ");
    if (instalacao::yruExpress(c.nome()))
        s = QStringLiteral("91  ");
    if (c.eh('R'))
        s = QStringLiteral("3   ");
    if (c.eh('D'))
        s = QStringLiteral("1   ");
    return s;
}

// Joins a note's whole line by hand after the layout's opening of record 354. The date is the
// bill's, because the note's record has a date field but its value is taken from k here.
QString registroDaNota(const NotaDoccob &n, const ConhecimentoDoccob &k, const CasoDoccob &c, const QString &dono)
{
    QString numero;
    try {
        numero = shell::IncrementaComZeros(n.notaFiscal.trimmed(), 0, 8);
    } catch (const shell::ErroDeConversao &) {
        // A note whose number cannot be converted is written as zeros and the run goes on, whereas
        // a number that converts but needs more than 8 positions stops it in the check below.
        numero = QStringLiteral("00000000");
    }
    numero = e(numero, 8, dono, "NotaFiscal");
    const bool cabrunelC = instalacao::cabrunel(c.nome()) && c.eh('C');
    const QString l = RegistroEdi(layoutDoccob30(), "354", dono).linha() + serieDaNota(n, c, dono) + (cabrunelC ? QStringLiteral("   ") : QString()) +
                      numero + k.dataDeEmissao.toString(QStringLiteral("ddMMyyyy")).leftJustified(8, u' ') + e(vd(7, n.peso), 7, dono, "Peso") +
                      e(vd(15, n.valorDaNota), 15, dono, "ValorDaNota") + e(digitos(n.cnpj), 14, dono, "Cnpj da nota");
    // Both tails take 112 positions, since 53 + 4 + 55 = 112. The variant's line is still 3 longer
    // than the same line without it, because of the blanks put before the number.
    return cabrunelC ? l + QString(53, u' ') + QStringLiteral("090N") + QString(55, u' ') : l + QString(112, u' ');
}

const text::FileLayout &layoutConcob10()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/concob10.layout"));
    return *l;
}

// The invoice's number and a bill's, zero-filled; a bill number that is not a number stops the run.
QString numeroDoConhecimento(const QString &x, const QString &dono)
{
    // Adds 0, so the number is only checked and filled: "1234" becomes "000000001234".
    try {
        return shell::IncrementaComZeros(x.trimmed(), 0, 12);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(tx("%1: o conhecimento \"%2\" não é um número. Nenhum arquivo foi gerado.").arg(dono, x.trimmed()));
    }
}

// Unlike a bill's number, a note's that cannot be converted does not stop the run: it becomes
// eight zeros, the same choice registroDaNota makes.
QString numeroDaNota(const QString &x)
{
    try {
        return shell::IncrementaComZeros(x.trimmed(), 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return QStringLiteral("00000000");
    }
}

// The document header's last character: the counter's fifth plus one ("9" makes it "10").
QString digitoDoCabecalho(const QString &contador)
{
    try {
        return shell::IncrementaComZeros(contador.trimmed().mid(4, 1), 1, 1);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(tx("O contador do cliente não é um número: \"%1\"").arg(contador));
    }
}

// The header records every collection file opens with: the mailboxes (or, for DOCCOB's standard
// form, the names), the document identifier, the carrier.
struct CabecalhoDeCobranca {
    // The layout is held by reference; both callers pass one of the static layouts, which outlast
    // the header. The counter is the one belonging to the file being written: CONCOB's or
    // DOCCOB's.
    const text::FileLayout &layout;
    const char *registroDoDocumento, *registroDaTransportadora;
    QString prefixoDoDocumento, contador;
};

QStringList cabecalhoDeCobranca(const CabecalhoDeCobranca &h, const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto)
{
    const QString dono = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", cabeçalho do arquivo ") + ctx.numero;
    // Five letters of prefix, eight digits of day, month, hour and minute and one digit of counter
    // make 14 characters. A counter whose fifth character is "9" adds "10" instead and makes 15.
    const QString documento = h.prefixoDoDocumento + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + digitoDoCabecalho(h.contador);
    // The 15-character identifier needs its own record form, because the layouts refuse a value
    // longer than its field instead of cutting it. A prefix of another length would upset this
    // test.
    const QString registroDoDocumento = QLatin1String(h.registroDoDocumento) + (documento.size() > 14 ? QStringLiteral("-longo") : QString());
    // The name is cut to 12 here on purpose: "COBRA" with the moment is already 13 characters. The
    // record name's Latin-1 bytes are a temporary that lives until the end of this return, so the
    // record must be finished with linha() inside it.
    return {RegistroEdi(h.layout, "000", dono)
                .texto("Transportadora", cliente.caixaPostalDaTransportadora)
                .texto("Cliente", cliente.caixaPostalDoCliente)
                .data("Data", ctx.agora.date())
                .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                .texto("Intercambio", nomeProposto.left(12))
                .linha(),
            RegistroEdi(h.layout, registroDoDocumento.toLatin1().constData(), dono).texto("Documento", documento).linha(),
            RegistroEdi(h.layout, h.registroDaTransportadora, dono)
                .texto("Cnpj", digitos(ctx.transportadora.cnpj))
                .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                .linha()};
}

// The instalment's record, alike in DOCCOB and CONCOB up to the invoice's state.
RegistroEdi registroDaDuplicata(const text::FileLayout &l, const char *registro, const DuplicataDoccob &d, const QString &serie, const QString &dono)
{
    // An instalment without an account uses an empty one, so its bank fields go through the same
    // conversions as a real account's instead of taking a separate path.
    const ContaDoPortador conta = d.conta.value_or(ContaDoPortador{});
    const bool comDesconto = d.desconto > 0;
    RegistroEdi r(l, registro, dono);
    // Fills what the two files share and returns the record open: the caller adds the fields of
    // its own file, then calls linha(). The short series is the second and third characters of the
    // invoice's, so "1AB" gives "AB". The amount is net of the discount, as in the total records:
    // 1000.00 less 50.00 is written as 950.00. With a discount its date is the due date; without
    // one, both the date and the amount are zeros. The account's check digit is the one bank
    // number that may hold a letter, since it is only trimmed.
    r.texto("SerieCurta", d.serieDaFatura.mid(1, 2))
        .texto("Serie", serie)
        .texto("Fatura", QStringLiteral("00") + d.fatura)
        .data("Emissao", d.emissao)
        .data("Vencimento", d.vencimento)
        .texto("Valor", vd(15, d.valorDaFatura - d.desconto))
        .texto("Juros", vd(15, d.valorJurosAoDia))
        .texto("DataDoDesconto", comDesconto ? d.vencimento.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"))
        .texto("Desconto", comDesconto ? vd(15, d.desconto) : QStringLiteral("000000000000000"))
        .texto("Banco", conta.nomeDoBanco)
        .texto("Agencia", numeroDaConta(conta.agencia, 4, dono, "Agencia"))
        .texto("DigitoDaAgencia", numeroDaConta(conta.digitoDaAgencia, 1, dono, "DigitoDaAgencia"))
        .texto("Conta", numeroDaConta(conta.contaCorrente, 10, dono, "ContaCorrente"))
        .texto("DigitoDaConta", conta.digitoDaContaCorrente.trimmed());
    return r;
}

// The width matters as much as the date: in the special regime's note lines the result is joined
// straight to the next field, and an empty string would shift it 8 columns.
QString dataOuBrancos(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString(8, u' '); }

// The bills a collection file writes for an instalment: the invoice's own, or under the special
// regime the former bills of each grouping bill (a bill without them contributes nothing).
QList<ConhecimentoDoccob> conhecimentosDoArquivo(const DuplicataDoccob &d, bool regimeEspecial)
{
    if (!regimeEspecial)
        return d.conhecimentos;
    QList<ConhecimentoDoccob> antigos;
    // Replaces each grouping bill by its former bills, keeping the order of both lists; the
    // grouping bill itself is not written.
    for (const ConhecimentoDoccob &k : d.conhecimentos)
        antigos += k.antigos;
    return antigos;
}

}  // namespace

// Proposes the file's name. The variants are tested in turn and a later match replaces an earlier
// one, so group R's name wins at every installation.
QString nomePropostoDoccob30(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &faturaInicial)
{
    const CasoDoccob c{ctx, cliente};
    const QString &inst = ctx.instalacao;
    const QString ddmmhhmm = ctx.agora.toString(QStringLiteral("ddMMhhmm"));
    // Passing through a number drops the leading zeros: "00042" becomes "42", and ZANQUESA's form
    // then fills it to "042". Text that is not a number becomes "0".
    const QString numero = QString::number(ctx.numero.toLongLong());
    QString nome = instalacao::zanquesa(inst) ? QStringLiteral("FATZANQ") + ctx.agora.toString(QStringLiteral("dd")) + numero.rightJustified(3, u'0')
                                              : QStringLiteral("COBRA") + ddmmhhmm + ctx.numero;
    if (instalacao::stevira(inst))
        nome = c.eh('O') ? QStringLiteral("COBRA") + ddmmhhmm + numero : QStringLiteral("FAT_SCJ");
    if (instalacao::yru(inst) && c.eh('G'))
        nome = QStringLiteral("FATYRU") + numero;
    if (c.lonverdeTuv())
        nome = QStringLiteral("DOCCOB_") + faturaInicial.trimmed();
    if (instalacao::kzwTransportes(inst))
        nome = QStringLiteral("COB") + ddmmhhmm + ctx.numero;
    if (c.eh('R'))
        nome = QStringLiteral("DOCCOB") + inst.trimmed() + ctx.agora.toString(QStringLiteral("ddMMyyyyhhmm"));
    return nome;
}

// Appended without looking at what was chosen: "X.TXT" becomes "X.TXT.TXT".
QString completaNomeDoccob30(const QString &escolhido) { return escolhido + QStringLiteral(".TXT"); }

// Writes DOCCOB 3.0A, the one form that applies the variants by client group to series, tails and
// header. It opens the file itself instead of calling cabecalhoDeCobranca, because its "000"
// record carries the names of the company and the client where the other files have the mailboxes.
ArquivoEdi escreveDoccob30(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto,
                           const QList<DuplicataDoccob> &duplicatas)
{
    const text::FileLayout &l = layoutDoccob30();
    const CasoDoccob c{ctx, cliente};
    const QString cab = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", cabeçalho do arquivo ") + ctx.numero;
    QString documento;
    try {
        // The same identifier as the shared header's, 14 characters or 15 after a "9", and record
        // "350-longo" takes the longer one below.
        documento = QStringLiteral("COBRA") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) +
                    shell::IncrementaComZeros(cliente.doccob.trimmed().mid(4, 1), 1, 1);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(tx("O contador do cliente não é um número: \"%1\"").arg(cliente.doccob));
    }
    const bool r = c.eh('R');
    ArquivoEdi a;
    // For group R the proposed name starts with "DOCCOB", so mid(6, 12) skips those 6 characters
    // and takes the installation and the start of the date. With "COB" in front the value has 15
    // characters, which is why the longer "000" record is used. Changing that name's prefix in
    // nomePropostoDoccob30 changes this field too.
    a.linhas << RegistroEdi(l, r ? "000-longo" : "000", cab)
                    .texto("Transportadora", ctx.razaoSocialDaEmpresa.left(35))
                    .texto("Cliente", cliente.razaoSocial.left(35))
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", r ? QStringLiteral("COB") + nomeProposto.mid(6, 12).leftJustified(12, u' ') : nomeProposto.left(12))
                    .linha();
    a.linhas << RegistroEdi(l, documento.size() > 14 ? "350-longo" : "350", cab).texto("Documento", documento).linha();
    a.linhas << RegistroEdi(l, "351", cab)
                    .texto("Cnpj", digitos(ctx.transportadora.cnpj))
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
    // Declared outside the loop and never reset, so the total records accumulate: invoices of
    // 100.00 and 50.00 give a count of 1 with 100.00, then 2 with 150.00. A list without invoices
    // gives the header records alone.
    text::FixedPoint4 total;
    int quantas = 0;
    for (const DuplicataDoccob &d : duplicatas) {
        const QString dono = tx("Fatura %1 %2").arg(d.serieDaFatura.trimmed(), d.fatura.trimmed());
        a.linhas << registroDaDuplicata(l, "352", d, instalacao::yruExpress(ctx.instalacao) ? QStringLiteral("1  ") : d.serieDaFatura, dono)
                        .texto("CnpjDoCliente", digitos(cliente.cnpj))
                        .texto("CnpjDaTransportadora", digitos(ctx.transportadora.cnpj))
                        .linha();
        ++quantas;
        total.add(d.valorDaFatura - d.desconto);
        for (const ConhecimentoDoccob &k : d.conhecimentos) {
            // LONVERDE's number goes without its leading zeros; elsewhere it is filled to 12.
            // Neither way requires a number, whereas CONCOB and the special regime stop on a bill
            // that is not one.
            const QString numero = instalacao::lonverde(ctx.instalacao) ? shell::TiraZerosAEsquerda(k.conhecimento)
                                                                         : k.conhecimento.trimmed().rightJustified(12, u'0');
            // The + binds tighter than <<, so the layout's part and the tail become one line of
            // the file, not two.
            a.linhas << RegistroEdi(l, "353", dono)
                                .texto("FilialOrigem", k.filialOrigem)
                                .texto("Serie", serieDoConhecimento(k, c, dono))
                                .texto("Conhecimento", numero)
                                .linha() +
                            caudaDoConhecimento(k, c, dono);
            for (const NotaDoccob &n : k.notas)
                a.linhas << registroDaNota(n, k, c, dono);
        }
        a.linhas << RegistroEdi(l, "355", dono)
                        .texto("Quantidade", QString::number(quantas).rightJustified(4, u'0'))
                        .texto("Total", vd(15, total.value()))
                        .linha();
    }
    return a;
}

namespace {

// Every collection file's name but DOCCOB 3.0A's: the prefix, the moment and the file's number;
// ZANQUESA's on the next DOCCOB number, whichever counter the file advances.
QString nomeDaCobranca(const char *prefixo, const ContextoDoccob &ctx, const ClienteEdi &cliente)
{
    // Uses the DOCCOB counter even when the file is a CONCOB, so the name's number and the one in
    // the header's identifier may come from different counters.
    if (instalacao::zanquesa(ctx.instalacao))
        return QStringLiteral("FATZANQ") + ctx.agora.toString(QStringLiteral("dd")) +
               QString::number(proximoNumero(cliente.doccob).toLongLong()).rightJustified(3, u'0');
    return QLatin1String(prefixo) + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
}

}  // namespace

QString nomePropostoConcob10(const ContextoDoccob &ctx, const ClienteEdi &cliente) { return nomeDaCobranca("CCB", ctx, cliente); }

// Writes CONCOB, where bills and notes are laid out wholly by the layout and carry their freight
// components. Under the special regime the bills written are the former ones, while the invoice's
// record and its value stay those of the invoice.
ArquivoEdi escreveConcob10(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto,
                           const QList<DuplicataDoccob> &duplicatas, bool regimeEspecial)
{
    const text::FileLayout &l = layoutConcob10();
    ArquivoEdi a;
    a.linhas = cabecalhoDeCobranca({l, "150", "151", QStringLiteral("CONCO"), cliente.concob}, ctx, cliente, nomeProposto);
    const bool semSerie = instalacao::semSerieDaNota(ctx.instalacao);
    // ZEMBA's shipper reads a zero base as the freight itself; the former bills keep their own
    const bool baseDoFrete = !regimeEspecial && instalacao::zemba(ctx.instalacao);
    text::FixedPoint4 valorDasFaturas, freteDosConhecimentos, valorDasNotas;
    int faturas = 0, conhecimentos = 0, notas = 0;
    for (const DuplicataDoccob &d : duplicatas) {
        const QString dono = tx("Fatura %1 %2").arg(d.serieDaFatura.trimmed(), d.fatura.trimmed());
        // A cancelled invoice is marked "E" but still written with its bills, and it counts in the
        // totals below like any other.
        a.linhas << registroDaDuplicata(l, "152", d, d.serieDaFatura.left(3), dono)
                        .texto("Situacao", d.situacaoDaFatura.trimmed() == QLatin1String("CANCELADA") ? QStringLiteral("E") : QStringLiteral("I"))
                        .linha();
        ++faturas;
        valorDasFaturas.add(d.valorDaFatura - d.desconto);
        for (const ConhecimentoDoccob &k : conhecimentosDoArquivo(d, regimeEspecial)) {
            const QString doConhecimento = dono + tx(", conhecimento %1").arg(k.conhecimento.trimmed());
            // The ICMS rate decides two fields together: when it is not zero it is written with
            // taxation "2"; otherwise the ISS rate goes in the same field with taxation "1".
            const bool comIcms = k.freteAliquotaIcms != 0;
            // Only a base of exactly zero is replaced: freight 350.00 with base 0 writes a base of
            // 350.00, and a base of 300.00 stays.
            const double base = baseDoFrete && k.freteBaseDeCalculo == 0 ? k.freteTotal : k.freteBaseDeCalculo;
            // The CFOP is put together from two fields: class "5" and code "353" give "5.353". Any
            // service other than "01" is written as "R", an empty one included.
            a.linhas << RegistroEdi(l, "153", doConhecimento)
                            .texto("FilialOrigem", k.filialOrigem)
                            .texto("Serie", k.serieDoConhecimento)
                            .texto("Conhecimento", numeroDoConhecimento(k.conhecimento, doConhecimento))
                            .texto("Emissao", dataOuBrancos(k.dataDeEmissao))
                            .texto("CifFob", k.cifFob.left(1))
                            .texto("Peso", vd(7, k.peso))
                            .texto("FreteTotal", vd(15, k.freteTotal))
                            .texto("Base", vd(15, base))
                            .texto("Aliquota", vd(4, comIcms ? k.freteAliquotaIcms : k.freteAliquotaIss))
                            .texto("Icms", vd(15, k.freteIcms))
                            .texto("FretePeso", vd(15, k.fretePeso))
                            .texto("FreteValor", vd(15, k.freteValor))
                            .texto("FreteCat", vd(15, k.freteCat))
                            .texto("ValorDaNota", vd(15, k.valorDaNota))
                            .texto("Pedagio", vd(15, k.fretePedagio))
                            .texto("Gris", vd(15, k.freteGris))
                            .texto("Tributacao", comIcms ? QStringLiteral("2") : QStringLiteral("1"))
                            .texto("CnpjDaFilial", digitos(k.cnpjDaFilialDeOrigem))
                            .texto("CnpjRemetente", digitos(k.cnpjRemetente))
                            .texto("Servico", k.servico.trimmed() == QLatin1String("01") ? QStringLiteral("N") : QStringLiteral("R"))
                            .texto("Cfop", k.classeCfop.left(1) + u'.' + k.cfop.left(3))
                            .linha();
            ++conhecimentos;
            // The bill's own freight is added, not the base, so the substitution above does not
            // reach the totals.
            freteDosConhecimentos.add(k.freteTotal);
            for (const NotaDoccob &n : k.notas) {
                a.linhas << RegistroEdi(l, "154", doConhecimento)
                                .texto("Serie", semSerie ? QString() : n.serieDaNota.trimmed())
                                .texto("NotaFiscal", numeroDaNota(n.notaFiscal))
                                .texto("Emissao", dataOuBrancos(k.dataDeEmissao))
                                .texto("Peso", vd(7, n.peso))
                                .texto("Valor", vd(15, n.valorDaNota))
                                .texto("Cnpj", digitos(n.cnpj))
                                .linha();
                ++notas;
                valorDasNotas.add(n.valorDaNota);
            }
        }
        const auto contagem = [](int n) { return QString::number(n).rightJustified(5, u'0'); };
        // Counts and sums run from the first invoice to this one, so the last of these records
        // holds the file's totals.
        a.linhas << RegistroEdi(l, "159", dono)
                        .texto("Faturas", contagem(faturas))
                        .texto("ValorDasFaturas", vd(15, valorDasFaturas.value()))
                        .texto("Conhecimentos", contagem(conhecimentos))
                        .texto("FreteDosConhecimentos", vd(15, freteDosConhecimentos.value()))
                        .texto("Notas", contagem(notas))
                        .texto("ValorDasNotas", vd(15, valorDasNotas.value()))
                        .linha();
    }
    return a;
}

QString nomePropostoDoccobRegimeEspecial(const ContextoDoccob &ctx, const ClienteEdi &cliente) { return nomeDaCobranca("COBRA", ctx, cliente); }

// Writes DOCCOB's records for the former bills. The layout is 3.0A's, but the header is the shared
// one with the mailboxes, and the series and tails by client group are not applied: each bill gets
// its own series and the ordinary tail.
ArquivoEdi escreveDoccobRegimeEspecial(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto,
                                       const QList<DuplicataDoccob> &duplicatas)
{
    const text::FileLayout &l = layoutDoccob30();
    ArquivoEdi a;
    a.linhas = cabecalhoDeCobranca({l, "350", "351", QStringLiteral("COBRA"), cliente.doccob}, ctx, cliente, nomeProposto);
    const bool semSerie = instalacao::semSerieDaNota(ctx.instalacao);
    text::FixedPoint4 total;
    int quantas = 0;
    for (const DuplicataDoccob &d : duplicatas) {
        const QString dono = tx("Fatura %1 %2").arg(d.serieDaFatura.trimmed(), d.fatura.trimmed());
        a.linhas << registroDaDuplicata(l, "352", d, d.serieDaFatura, dono)
                        .texto("CnpjDoCliente", digitos(cliente.cnpj))
                        .texto("CnpjDaTransportadora", digitos(ctx.transportadora.cnpj))
                        .linha();
        ++quantas;
        total.add(d.valorDaFatura - d.desconto);
        // An invoice whose bills have no former ones gets its "352" and "355" records with nothing
        // between them, and it still counts in the total.
        for (const ConhecimentoDoccob &k : conhecimentosDoArquivo(d, true)) {
            const QString doConhecimento = dono + tx(", conhecimento %1").arg(k.conhecimento.trimmed());
            a.linhas << RegistroEdi(l, "353", doConhecimento)
                                .texto("FilialOrigem", k.filialOrigem)
                                .texto("Serie", k.serieDoConhecimento)
                                .texto("Conhecimento", numeroDoConhecimento(k.conhecimento, doConhecimento))
                                .linha() +
                            e(digitos(k.cnpjDaFilialDeOrigem), 14, doConhecimento, "Cnpj da filial de origem") + QString(140, u' ');
            for (const NotaDoccob &n : k.notas)
                a.linhas << RegistroEdi(l, "354", doConhecimento).linha() +
                                e(semSerie ? QString() : n.serieDaNota.trimmed(), 3, doConhecimento, "SerieDaNota") + numeroDaNota(n.notaFiscal) +
                                dataOuBrancos(k.dataDeEmissao) + e(vd(7, n.peso), 7, doConhecimento, "Peso") +
                                e(vd(15, n.valorDaNota), 15, doConhecimento, "ValorDaNota") + e(digitos(n.cnpj), 14, doConhecimento, "Cnpj da nota") +
                                QString(112, u' ');
        }
        // Running totals, as in escreveDoccob30: the count is of invoices, not of bills, and the
        // value is net of discounts.
        a.linhas << RegistroEdi(l, "355", dono)
                        .texto("Quantidade", QString::number(quantas).rightJustified(4, u'0'))
                        .texto("Total", vd(15, total.value()))
                        .linha();
    }
    return a;
}

}  // namespace cv::edi::exporta
