/*
 * Pure functions over texts, dates and one constant table: nothing here keeps state, so the calls
 * may come in any order. The maintenance actions hang on kAcoes: acaoDoTexto turns a chosen text
 * into an Acao, and the caption, state and history lookups then read the same row through daAcao.
 * The accented literals are UTF-8 and are converted through u8c, since reading them as Latin-1
 * would garble them.
 */
#include "finance/cheques/RegrasDosCheques.h"

#include "platform/text/DateFormat.h"

namespace cv::finance::cheques {

namespace {
QString u8c(const char *s) { return QString::fromUtf8(s); }
QString curta(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace

QString situacaoDoNovoCheque(bool aReceber, const QString &usaChequeEmitidoSistema)
{
    // A received cheque never looks at the setting. For the others only "SIM" waits for printing;
    // an empty or different value gives "CHEQUE IMPRESSO".
    if (aReceber)
        return QLatin1String(situacao::Recebido);
    return usaChequeEmitidoSistema.trimmed() == QLatin1String("SIM") ? QLatin1String(situacao::AguardandoImpressao)
                                                                    : QLatin1String(situacao::Impresso);
}

QString textoComDigito(const QString &numero, const QString &digito)
{
    const QString d = digito.trimmed();
    // Without a digit the result ends in a blank: "0123" with "" gives "0123 ", with "4" it gives
    // "0123-4".
    return numero.trimmed() + (d.isEmpty() ? QStringLiteral(" ") : QLatin1Char('-') + d);
}

QString textoDoBanco(const QString &banco, const QString &digito, const QString &descricao)
{
    // The description is set apart by two blanks after a digit ("001-9  NOME") and otherwise by
    // the one blank textoComDigito already left ("001 NOME").
    return textoComDigito(banco, digito) + (digito.trimmed().isEmpty() ? QString() : QStringLiteral("  ")) + descricao.trimmed();
}

QString proximaLinha(const QString &ultima)
{
    // Empty or non-numeric text converts to 0, so the numbering starts at "001"; "009" gives
    // "010". The 3 is a minimum width: "999" is followed by "1000".
    return QStringLiteral("%1").arg(ultima.trimmed().toInt() + 1, 3, 10, QLatin1Char('0'));
}

QString historicoDaAcao(const QString &acao, const QDateTime &quando, const QString &login, const QString &motivo)
{
    return QStringLiteral("CHEQUE ") + acao + QStringLiteral(" EM: ") + quando.toString(QStringLiteral("dd/MM/yyyy hh:mm"))
           + u8c(" PELO USUÁRIO: ") + login.trimmed() + QStringLiteral(" MOTIVO: ") + motivo.trimmed();
}

QString historicoDaBaixa(const std::optional<QDate> &compensadoEm, const QDate &novaData, const QDate &hoje)
{
    // Without an earlier compensation date this is the first clearing, and novaData is not used in
    // the text.
    if (!compensadoEm)
        return QStringLiteral("Baixa do cheque realizada em ") + curta(hoje);
    return u8c("Data de compensação do cheque alterada de ") + curta(*compensadoEm) + QStringLiteral(" para ") + curta(novaData)
           + QStringLiteral(". Realizado em ") + curta(hoje);
}

QString historicoDoVinculo(const QString &documento, const QString &ordem)
{
    return QStringLiteral("CHEQUE VINCULADO AO PAGAMENTO DO DOCUMENTO: ") + documento.trimmed() + QStringLiteral(" DUPLICATA: ")
           + ordem.trimmed();
}

namespace {
struct DaAcao { Acao acao; const char *texto, *legenda, *situacao, *historico; };
// The row order is the order in which acoesDoRegistro lists the actions. Both returns share one
// caption but store different states. BAIXAR has no history word here; historicoDaBaixa words the
// clearing.
constexpr DaAcao kAcoes[] = {
    {Acao::Baixar, "BAIXAR", "&Baixar", situacao::Compensado, ""},
    {Acao::Cancelar, "CANCELAR", "&Cancelar", situacao::Cancelado, "CANCELADO"},
    {Acao::Devolvido1, "DEVOLVIDO 1ª VEZ", "&Devolver", situacao::Devolvido1, "DEVOLVIDO 1ª VEZ"},
    {Acao::Devolvido2, "DEVOLVIDO 2ª VEZ", "&Devolver", situacao::Devolvido2, "DEVOLVIDO 2ª VEZ"},
    {Acao::Sustado, "SUSTADO", "&Sustar", situacao::Sustado, "SUSTADO"},
    {Acao::Trocado, "TROCADO", "&Trocar", situacao::Trocado, "TROCADO"},
    {Acao::EstornarBaixa, "ESTORNAR BAIXA", "&Estornar", situacao::Impresso, "ESTORNAR BAIXA"},
    {Acao::Excluir, "EXCLUIR", "", "", ""},
};
const DaAcao &daAcao(Acao a)
{
    for (const DaAcao &d : kAcoes)
        if (d.acao == a)
            return d;
    // Reached only by an Acao without a row, which would then behave as BAIXAR, so a new
    // enumerator needs its row in kAcoes.
    return kAcoes[0];
}
} // namespace

QStringList acoesDoRegistro()
{
    QStringList l;
    for (const DaAcao &d : kAcoes)
        l << u8c(d.texto);
    return l;
}

std::optional<Acao> acaoDoTexto(const QString &texto)
{
    // Outer blanks are ignored, but case and accents must match the table exactly.
    for (const DaAcao &d : kAcoes)
        if (texto.trimmed() == u8c(d.texto))
            return d.acao;
    // the issue screen's spelling
    if (texto.trimmed() == QLatin1String("ESTORNO BAIXA"))
        return Acao::EstornarBaixa;
    return std::nullopt;
}

QString legendaDaAcao(Acao a) { return u8c(daAcao(a).legenda); }
QString situacaoDaAcao(Acao a) { return u8c(daAcao(a).situacao); }
QString textoDaAcao(Acao a) { return u8c(daAcao(a).historico); }

std::optional<FalhaDoCheque> confereCheque(const ChequeDigitado &c)
{
    const auto falha = [](const char *m, const char *campo, bool faturas = false) {
        return std::optional<FalhaDoCheque>(FalhaDoCheque{u8c(m), QLatin1String(campo), faturas});
    };
    if (c.numero.trimmed().isEmpty())
        return falha("Informe o número do Cheque!", "Cheque");
    if (c.portador.trimmed().isEmpty())
        return falha("Informe o portador do Cheque!", "Portador");
    if (c.valor.trimmed().isEmpty())
        return falha("Informe o valor do Cheque!", "Valor");
    // The five bank fields are asked only of a received cheque; their failures set the flag for
    // the other page.
    if (c.aReceber) {
        if (c.banco.trimmed().isEmpty())
            return falha("Informe o código do Banco!", "ChequeBanco", true);
        if (c.agencia.trimmed().isEmpty())
            return falha("Informe o código da Agência!", "ChequeAgencia", true);
        if (c.digitoAgencia.trimmed().isEmpty())
            return falha("Informe o dígito da Agência!", "ChequeDigitoAgencia", true);
        if (c.conta.trimmed().isEmpty())
            return falha("Informe o número da Conta Corrente!", "ChequeConta", true);
        if (c.digitoConta.trimmed().isEmpty())
            return falha("Informe o dígito da Conta Corrente!", "ChequeDigitoConta", true);
    }
    // Text that is filled but not a usable number ends here: "000" and "12A" both convert to 0. As
    // the last check, it is told only after the missing fields.
    if (c.numero.trimmed().toLongLong() == 0)
        return falha("Informe o número do cheque! ", "Cheque");
    return std::nullopt;
}

} // namespace cv::finance::cheques
