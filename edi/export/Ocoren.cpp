/*
 * Turns occurrence rows into the lines of an OCOREN file, in two layouts, and supplies the query
 * and the file name that go with them. Both writers put three header records (000, 340, 341) first
 * and then the records of each occurrence, adding the row's key to chaves as its lines are added,
 * so a skipped row leaves no key. The context's number and clock must be set beforehand, because
 * the headers and the proposed name are derived from them. A value that does not fit leaves as an
 * exception, so the caller gets a complete ArquivoEdi or none.
 */
#include "edi/export/Ocoren.h"

#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <memory>

namespace cv::edi::exporta {

namespace {

const text::FileLayout &layout31()
{
    // Loaded on the first call and kept for the life of the program, so the reference handed out
    // stays valid. A load that throws is tried again on the next call.
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/ocoren31.layout"));
    return *l;
}
const text::FileLayout &layout30()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/ocoren30a.layout"));
    return *l;
}

// A record of the file for one document of one client.
RegistroEdi Registro(const text::FileLayout &l, const char *registro, const ClienteEdi &cliente, const QString &documento)
{
    // This text opens the refusal message of RegistroEdi::texto, which is how the clerk learns
    // which client and document hold the overlong value.
    return RegistroEdi(l, registro, QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", ") + documento);
}

// A code "0101" gives "01"; a code shorter than two characters comes back whole.
QString ultimos2(const QString &codigo) { return codigo.trimmed().right(2); }
// Looks at the last two characters only, so "01" and "0101" both give "03"; any other code, an
// empty one included, gives "01".
QString observacao(const QString &codigo) { return ultimos2(codigo) == QLatin1String("01") ? QStringLiteral("03") : QStringLiteral("01"); }
// Skips the separator at index 2: "14:35" becomes "1435", and an empty hour stays empty.
QString horaMinuto(const QString &hora) { return hora.mid(0, 2) + hora.mid(3, 2); }
QString documentoDe(const OcorrenciaEdi &o)
{
    return QString::fromUtf8("ocorrência %1-%2 do conhecimento %3-%4")
        .arg(o.filial.trimmed(), o.lancamento.trimmed(), o.filialLancamento.trimmed(), o.controle.trimmed());
}
QString cabecalho(const ContextoOcoren &ctx) { return QStringLiteral("cabeçalho do arquivo ") + ctx.numero; }

QString documento340(const ContextoOcoren &ctx)
{
    // In the format, MM is the month and mm the minute. Number 00042 on 5 March at 14:07 gives
    // "OCORR050314072".
    return QStringLiteral("OCORR") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + digitoDoDocumento(ctx.numero);
}

}  // namespace

QString proximoNumero(const QString &contador)
{
    try {
        // "00041" becomes "00042". The conversion error is rethrown as ErroDoArquivoEdi so that a
        // bad counter reaches the caller as the same type as an overlong field.
        return shell::IncrementaComZeros(contador.trimmed(), 1, 5);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(QString::fromUtf8("O contador do cliente não é um número: \"%1\"").arg(contador));
    }
}

// The empty case is tested first because back() may not be called on an empty string.
QChar digitoDoDocumento(const QString &numero) { return numero.isEmpty() ? QChar(u'0') : numero.back(); }

QString completaNomeOcoren(const QString &escolhido)
{
    // Only the part after the last slash or backslash is searched, so a dot in a folder name does
    // not pass for an extension: "C:\edi.v1\oco" still gets ".TXT".
    const QString nome = escolhido.section(u'/', -1).section(u'\\', -1);
    return nome.contains(u'.') ? escolhido : escolhido + QStringLiteral(".TXT");
}

QString nomePropostoOcoren31(const ContextoOcoren &ctx)
{
    // Going through a number drops the counter's leading zeros before padding to three: 00042 on
    // day 05 gives "OCOZANQ05042", exactly the 12 characters the header keeps. From 1000 on the
    // name grows longer, since rightJustified does not cut.
    if (instalacao::zanquesa(ctx.instalacao))
        return QStringLiteral("OCOZANQ") + ctx.agora.toString(QStringLiteral("dd")) + QString::number(ctx.numero.toLongLong()).rightJustified(3, u'0');
    // With a five-digit number this is 16 characters, so the 12 kept in the header hold the date,
    // the time and the number's first digit.
    return QStringLiteral("OCO") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
}

QString nomePropostoOcoren30(const ContextoOcoren &ctx, const ClienteEdi &cliente)
{
    QString nome;
    if (instalacao::zanquesa(ctx.instalacao))
        nome = QStringLiteral("OCOZANQ") + ctx.agora.toString(QStringLiteral("dd")) + QString::number(ctx.numero.toLongLong()).rightJustified(3, u'0');
    else if (ctx.porFatura)
        nome = QStringLiteral("OCO_FATURA_") + ctx.faturaInicial.trimmed();
    else
        nome = QStringLiteral("OCO") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
    // These two tests come after the choice above and replace its result, even for a selection by
    // invoice. The 'R' name comes last and so wins over both.
    if (instalacao::stevira(ctx.instalacao))
        nome = ctx.particulares.eh(u'B', cliente.cnpj) ? QStringLiteral("OCO_ SCJ") : QStringLiteral("OCOREN");
    if (ctx.particulares.eh(u'R', cliente.cnpj))
        nome = QStringLiteral("OCO") + ctx.instalacao.trimmed() + ctx.agora.toString(QStringLiteral("ddMMyyyyhhmm"));
    return nome;
}

QString selecaoOcoren(bool versao31, const QString &nomeDaInstalacao, bool porFatura, bool reenvio)
{
    // The left joins keep an occurrence that has no bill, forwarding carrier or history. The
    // subquery picks the lowest history line, so a history of several lines does not repeat the
    // occurrence.
    QString sql = QStringLiteral(
        "Select OCO.Filial, OCO.Lancamento, OCO.Cnpj, OCO.FilialLancamento, OCO.Controle, OCO.SerieDaOcorrencia, "
        "OCO.CodigoDaOcorrencia, OCO.DataDaOcorrencia, OCO.HoraDaOcorrencia, OCO.SerieDaNota, OCO.NotaFiscal, "
        "OCO.OcorrenciaFilial, OCO.OcorrenciaLancamento, C.Controle ControleDoConhecimento, C.SerieDoConhecimento, "
        "C.Conhecimento, C.CnpjResponsavelPeloFrete, C.CnpjRemetente, R.Fantasia, H.Historico "
        "From CONHECIMENTOOCORRENCIAEDI OCO "
        "left join Conhecimento C on (OCO.FilialLancamento=C.FilialLancamento and OCO.Controle=C.Controle) "
        "left join ConhecimentoRedespacho R on (C.FilialLancamento=R.FilialLancamento and C.Controle=R.Controle) "
        "left join ConhecimentoOcorrenciaHst H on (H.Filial=OCO.OcorrenciaFilial and H.Lancamento=OCO.OcorrenciaLancamento "
        "and H.Linha=(select min(H2.Linha) from ConhecimentoOcorrenciaHst H2 where H2.Filial=OCO.OcorrenciaFilial and "
        "H2.Lancamento=OCO.OcorrenciaLancamento)) ");
    const bool zanquesa = instalacao::zanquesa(nomeDaInstalacao);
    // The invoice range counts only for 3.0A and is ignored for ZANQUESA. The same flag guards the
    // join and its conditions below, which must appear together because the conditions name CRC.
    const bool fatura = !versao31 && !zanquesa && porFatura;
    if (fatura)
        sql += QStringLiteral("left join ContaReceberConhecimento CRC on (OCO.FilialLancamento=CRC.FilialLancamento and "
                              "OCO.Controle=CRC.Controle) ");
    sql += QStringLiteral("where OCO.Cnpj=:Cnpj ");
    if (!reenvio)
        sql += QStringLiteral("and OCO.Transferido=:Transferido ");
    // A condition on the joined bill also drops the occurrences without one, since their CifFob is
    // null.
    if (zanquesa)
        sql += QStringLiteral("and C.CifFob=:CifFob ");
    if (fatura)
        sql += QStringLiteral("and CRC.Empresa=:Empresa and CRC.SerieDaFatura=:SerieDaFatura and CRC.Fatura>=:FaturaInicio and "
                              "CRC.Fatura<=:FaturaFim ");
    return sql + QStringLiteral("order by OCO.Filial, OCO.Lancamento");
}

// "123.456-7" gives "01234567" and "417" gives "00000417"; beyond eight digits the last ones are
// dropped.
QString notaDoRegistro(const QString &notaFiscal) { return shell::SoNumeros(notaFiscal).left(8).rightJustified(8, u'0'); }

ArquivoEdi escreveOcoren31(const ContextoOcoren &ctx, const ClienteEdi &cliente, const QList<OcorrenciaEdi> &linhas)
{
    const text::FileLayout &l = layout31();
    const QString cab = cabecalho(ctx);
    const QString nome = nomePropostoOcoren31(ctx);
    const QString cnpjDaTransportadora = shell::DesformataDocumento(ctx.transportadora.cnpj);
    ArquivoEdi a;
    // The company name of record 341 is cut to its field, so a long one does not refuse the file.
    // The mailboxes are passed whole, and one that is too long does refuse it. The interchange
    // comes from the proposed name, whatever file name is finally chosen.
    a.linhas << Registro(l, "000", cliente, cab)
                    .texto("CaixaPostalDaTransportadora", cliente.caixaPostalDaTransportadora)
                    .texto("CaixaPostalDoCliente", cliente.caixaPostalDoCliente)
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", nome.left(12))
                    .linha();
    a.linhas << Registro(l, "340", cliente, cab).texto("Documento", documento340(ctx)).linha();
    a.linhas << Registro(l, "341", cliente, cab)
                    .texto("Cnpj", cnpjDaTransportadora)
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
    // Both letters depend on the client alone, so they are looked up once for the whole file.
    const bool q = ctx.particulares.eh(u'Q', cliente.cnpj), d = ctx.particulares.eh(u'D', cliente.cnpj);
    for (const OcorrenciaEdi &o : linhas) {
        const QString doc = documentoDe(o);
        // rule U1
        QString serie = instalacao::semSerieDaNota(ctx.instalacao) ? QStringLiteral("   ") : o.serieDaNota.left(3);
        // The later test wins: the installation's fixed series replaces the invoice's own, and a
        // 'Q' or 'D' client's replaces both. The trailing spaces fill the three positions.
        if (instalacao::lonverde(ctx.instalacao))
            serie = QStringLiteral("1E ");
        if (q || d)
            serie = QStringLiteral("1  ");
        QString nota;
        try {
            // The leading zero makes an invoice without digits read as 0. Adding 0 only reformats:
            // "1234" becomes "00001234", and eight digits come back unchanged.
            nota = shell::IncrementaComZeros(u'0' + shell::SoNumeros(o.notaFiscal).left(8), 0, 8);
        } catch (const shell::ErroDeConversao &) {
            nota = QStringLiteral("00000000");
        }
        // A 'Q' client's record carries the CNPJ of the bill's sender instead of the occurrence's
        // own.
        a.linhas << Registro(l, "342", cliente, doc)
                        .texto("Cnpj", shell::DesformataDocumento(q ? o.cnpjRemetente : o.cnpj))
                        .texto("SerieDaNota", serie)
                        .texto("NotaFiscal", nota)
                        .texto("Ocorrencia", ultimos2(o.codigoDaOcorrencia))
                        .data("Data", o.data)
                        .texto("Hora", horaMinuto(o.hora))
                        .texto("Observacao", observacao(o.codigoDaOcorrencia))
                        .linha();
        // Written for an occurrence without a bill too, with its four fields empty, so that each
        // 342 is followed by its 343. When the bill has a forwarding carrier the CNPJ is this
        // carrier's own, otherwise that of whoever pays the freight.
        RegistroEdi r343 = Registro(l, "343", cliente, doc);
        if (o.comConhecimento)
            r343.texto("Cnpj", !o.fantasiaDoRedespacho.trimmed().isEmpty() ? cnpjDaTransportadora
                                                                           : shell::DesformataDocumento(o.cnpjResponsavelPeloFrete))
                .texto("Filial", o.filialLancamento.trimmed())
                .texto("Serie", o.serieDoConhecimento.trimmed())
                .texto("Conhecimento", o.conhecimento.trimmed());
        else
            r343.texto("Cnpj", {}).texto("Filial", {}).texto("Serie", {}).texto("Conhecimento", {});
        a.linhas << r343.linha();
        // One key per occurrence, although it produced two lines.
        a.chaves << o.chave();
    }
    return a;
}

ArquivoEdi escreveOcoren30(const ContextoOcoren &ctx, const ClienteEdi &cliente, const QList<OcorrenciaEdi> &linhas)
{
    const text::FileLayout &l = layout30();
    const QString cab = cabecalho(ctx);
    const QString nome = nomePropostoOcoren30(ctx, cliente);
    const QString &inst = ctx.instalacao;
    ArquivoEdi a;
    // Unlike 3.1, this header carries the names of the company and the client, both cut to 35, and
    // no mailboxes.
    a.linhas << Registro(l, "000", cliente, cab)
                    .texto("Transportadora", ctx.razaoSocialDaEmpresa.left(35))
                    .texto("Cliente", cliente.razaoSocial.left(35))
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", nome.left(12))
                    .linha();
    a.linhas << Registro(l, "340", cliente, cab).texto("Documento", documento340(ctx)).linha();
    a.linhas << Registro(l, "341", cliente, cab)
                    .texto("Cnpj", shell::DesformataDocumento(ctx.transportadora.cnpj))
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
    // Tests a letter against the client the file is for, not against the CNPJ of the occurrence.
    const auto eh = [&](char letra) { return ctx.particulares.eh(QLatin1Char(letra), cliente.cnpj); };
    const bool historico = instalacao::cabrunel(inst) && eh('C');
    for (const OcorrenciaEdi &o : linhas) {
        // Compares the whole trimmed code: "0101" is not skipped here, though its last two
        // characters are "01".
        if (o.codigoDaOcorrencia.trimmed() == QLatin1String("01"))
            continue;   // neither written nor flagged
        const QString doc = documentoDe(o);
        const QString cnpj = shell::DesformataDocumento(eh('Q') ? o.cnpjRemetente : o.cnpj);
        if (historico) {
            const QString digitos = shell::SoNumeros(o.codigoDaOcorrencia);
            QString codigo;
            try {
                // Drops the code's first digit and reads up to three more as a number: "007" gives
                // "07", written as " 07" after the added space.
                codigo = shell::IncrementaComZeros(digitos.mid(1, 3), 0, 2);
            } catch (const shell::ErroDeConversao &) {
                codigo = QStringLiteral("00");
            }
            a.linhas << Registro(l, "342-historico", cliente, doc)
                            .texto("Cnpj", cnpj)
                            .texto("SerieDaNota", o.serieDaNota.left(3))
                            .texto("NotaFiscal", notaDoRegistro(o.notaFiscal))
                            .texto("Ocorrencia", u' ' + codigo)
                            .data("Data", o.data)
                            .texto("Hora", horaMinuto(o.hora))
                            .texto("Observacao", observacao(o.codigoDaOcorrencia))
                            .texto("Historico", o.historico.left(60))
                            .linha();
            a.chaves << o.chave();
            // Leaves before the series rules below, so this form keeps the invoice's own series.
            continue;
        }
        // From here to the 'P'/'Q' test each matching rule overwrites the one before, so their
        // order is their priority. For a YRU client with both 'H' and 'P' the series goes from "16
        // " to "3  " and ends as "1  ".
        QString serie = o.serieDaNota.left(3);
        if (instalacao::uzmaMatrizSp(inst))
            serie = QStringLiteral("2  ");
        if (instalacao::zanquesa(inst)) {
            // Here the bill's series decides, not the invoice's; any value other than these two
            // leaves the invoice's series as it was.
            if (o.serieDoConhecimento.trimmed() == QLatin1String("UNI"))
                serie = QStringLiteral("U  ");
            else if (o.serieDoConhecimento.trimmed() == QLatin1String("NFST"))
                serie = QStringLiteral("A  ");
        }
        if (instalacao::semSerieDaNota(inst))
            serie = QStringLiteral("   ");
        if (instalacao::stevira(inst))
            serie = QStringLiteral("1  ");
        if (instalacao::lonverde(inst))
            serie = QStringLiteral("0  ");
        // Has to follow the general rule of the same installation above, which would otherwise
        // overwrite "03 " with "1  ".
        if (instalacao::stevira(inst) && eh('O'))
            serie = QStringLiteral("03 ");
        if (instalacao::yru(inst)) {
            serie = QStringLiteral("16 ");
            if (eh('H'))
                serie = QStringLiteral("3  ");
            else if (eh('I'))
                serie = QStringLiteral("2  ");
        }
        if (eh('A') || eh('N'))
            serie = QStringLiteral("91 ");
        // The one letter looked up by the occurrence's CNPJ, so it can change from row to row
        // within a file.
        if (ctx.particulares.eh(u'K', o.cnpj))
            serie = QStringLiteral("2  ");
        if (eh('R'))
            serie = QStringLiteral("3  ");
        if (eh('P') || eh('Q'))
            serie = QStringLiteral("1  ");
        const QString codigo = ultimos2(o.codigoDaOcorrencia);
        // both forms share their first fields and differ from position 43 on
        const bool entrega = instalacao::stevira(inst);
        RegistroEdi r = Registro(l, entrega ? "342-entrega" : "342", cliente, doc);
        r.texto("Cnpj", cnpj)
            .texto("SerieDaNota", serie)
            .texto("NotaFiscal", notaDoRegistro(o.notaFiscal))
            .texto("Ocorrencia", codigo)
            .data("Data", o.data)
            .texto("Hora", horaMinuto(o.hora));
        // Rows of plain code "01" were skipped above, so "ENTREGA" appears only for longer codes
        // ending in "01", such as "0101". In the other form an 'R' client gets "03" whatever the
        // code.
        if (entrega)
            r.texto("Codigo", codigo).texto("Entrega", codigo == QLatin1String("01") ? QStringLiteral("ENTREGA") : QString());
        else
            r.texto("Observacao", eh('R') ? QStringLiteral("03") : observacao(o.codigoDaOcorrencia));
        a.linhas << r.linha();
        a.chaves << o.chave();
    }
    return a;
}

}  // namespace cv::edi::exporta
