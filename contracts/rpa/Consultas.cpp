/*
 * Builds the SQL text and the parameter values for listing, totalling and confirming receipts;
 * nothing is executed here. The header queries collect rows of holder and gross value, from
 * movements and, unless just the settled ones are wanted, from delivery lists, and wrap them in
 * one outer select that adds the holder's tax data. The detail query joins the same two sources
 * row by row. Callers bind the named parameters themselves, so the names inside the texts are part
 * of the contract with them.
 */
#include "contracts/rpa/Consultas.h"

#include "platform/text/NumberFormat.h"

namespace cv::contracts::rpa::consulta {

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

// UNION ALL: a holder whose lists and movements sum to the same value keeps both parts.
QString uniao(const QString &movimentos, const QString &relacoes, bool somenteBaixadas)
{
    // Delivery lists are the part not yet settled, so the flag drops that half and the movements
    // stand alone.
    return somenteBaixadas ? movimentos : movimentos + QStringLiteral(" union all ") + relacoes;
}

} // namespace

namespace {
// The holders' header over rows of (titular, valorbruto), one per holder and source.
QString cabecalhoSobre(const QString &partes)
{
    // The outer sum merges a holder's two rows: 300 from movements and 200 from lists give 500.
    // The left join keeps holders without a registration, with NAO INFORMADO as name, zero rates
    // and NAO in the withholding flags. Max is needed because the grouping is by holder alone. The
    // zero columns are cast to Float to give the result numeric fields.
    return QStringLiteral("Select u.titular, COALESCE(Max(mot.Nome),'NAO INFORMADO') nometitular, Sum(u.valorbruto) ValorBruto, "
                          "Cast(0 as Float) BaseCalculoINSS, Cast(0 as Float) AliquotaINSS, Cast(0 as Float) BaseCalculoIRRF, "
                          "Cast(0 as Float) AliquotaIRRF, COALESCE(Max(mot.ISSAliquota),0) AliquotaISS, "
                          "Cast(0 as Float) BaseCalculoSestSenat, COALESCE(Max(mot.SestSenatAliquota),0) AliquotaSestSenat, "
                          "COALESCE(Max(mot.Dependentes),0) dependentes, COALESCE(Max(mot.ValorAposentadoria),0) valoraposentadoria, "
                          "Max(mot.DataNascimento) datanascimento, COALESCE(Max(mot.INSSRecolhe),'NAO') inssrecolhe, "
                          "COALESCE(Max(mot.IRRFRecolhe),'NAO') irrfrecolhe, COALESCE(Max(mot.ISSRecolhe),'NAO') issrecolhe, "
                          "COALESCE(Max(mot.SestSenatRecolhe),'NAO') sestsenatrecolhe from (")
           + partes
           + QStringLiteral(") u left join MotoristaProprietario mot on (mot.CnpjCpf=u.titular) group by u.titular "
                            "order by 2, 1");
}
} // namespace

QString cabecalhosDoVeiculo(bool todos)
{
    return cabecalhoSobre(QStringLiteral("Select COALESCE(ma.Titular,'NAO INFORMADO') titular, Sum(COALESCE(cc.Credito,0)-"
                                         "COALESCE(cc.Debito,0)) valorbruto")
                          + t(CondicaoDoVeiculo)
                          + (todos ? QString() : QStringLiteral(" and ma.Titular=:Titular and ma.Veiculo=:Veiculo"))
                          + QStringLiteral(" group by ma.Titular"));
}

QString cabecalhosDoRecibo(bool somenteBaixadas)
{
    // The group by has no leading blank, so the condition text before it must end in one.
    const QString movimentos = QStringLiteral("Select COALESCE(ma.Titular,'NAO INFORMADO') titular, Sum(COALESCE(cc.Credito,0)-"
                                              "COALESCE(cc.Debito,0)) valorbruto")
                               + t(CondicaoDoMovimento) + QStringLiteral("group by ma.Titular");
    // A list is worth its fixed amounts plus a rate for each distinct recipient: 200 daily, 50 for
    // helpers, 30 additional and 4 recipients at 10 give 320. Max takes the fixed amounts once
    // although the join repeats them.
    const QString relacoes = QStringLiteral("Select re.TitularRPA titular, COALESCE(Max(tpa.Diaria),0)+COALESCE(Max(tpa.Ajudantes),0)+"
                                            "COALESCE(Max(gs.ValorAdicional),0)+Count(Distinct c.CnpjDestinatario)*"
                                            "COALESCE(Max(tpa.ValorPorEntrega),0) valorbruto")
                             + t(CondicaoDaRelacao) + QStringLiteral("group by re.TitularRPA");
    return cabecalhoSobre(uniao(movimentos, relacoes, somenteBaixadas));
}

// The table is built on first use and lives as long as the program, so callers may keep the
// reference. Its captions are also the keys compared in parametroDaConsulta; change both together.
const std::vector<ItemDaConsulta> &itensDaConsulta()
{
    // The last flag is true exactly in the rows whose condition has no :Parametro, where the user
    // has nothing to type.
    static const std::vector<ItemDaConsulta> itens = {
        {"Cpf", " and rpa.Titular = :Parametro", "999.999.999-99;1;_", false},
        {"Cnpj", " and rpa.Titular = :Parametro", "99.999.999/9999-99;1;_", false},
        {"Nome", " and mot.Nome like :Parametro", "", false},
        {"Numero do Recibo", " and rpa.NumeroDoRecibo = :Parametro", "", false},
        {"Aguardando Impressão", " and Rpa.Situacao='AGUARDANDO IMPRESSAO' ", "", true},
        {"Impressos", " and Rpa.Situacao='DOCUMENTO IMPRESSO' ", "", true},
        {"Todos os recibos", "", "", true},
    };
    return itens;
}

QVariant parametroDaConsulta(const QString &item, const QString &texto)
{
    // The name matches anywhere: " silva " becomes %silva%, and an empty text becomes %%, which
    // accepts any name that is not null.
    if (item == QLatin1String("Nome"))
        return QStringLiteral("%") + texto.trimmed() + QStringLiteral("%");
    if (item == QLatin1String("Numero do Recibo"))
        return numeroDoRecibo(texto);
    if (item == QLatin1String("Cpf") || item == QLatin1String("Cnpj"))
        return texto.trimmed();
    // The remaining items have no parameter, so an invalid QVariant is returned.
    return {};
}

QString numeroDoRecibo(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Gives eight digits: 42 becomes 00000042. Text that is not a number, is negative or overflows
    // becomes 00000000, and of a longer number the last eight digits stay, so 123456789 gives
    // 23456789.
    return QStringLiteral("%1").arg(ok && n >= 0 ? n : 0, 8, 10, QLatin1Char('0')).right(8);
}

// One receipt reads "Será gerado 1 recibo", three read "Serão gerados 3 recibos"; zero takes the
// plural.
QString confirmacaoDosRecibos(int n)
{
    const QString a = n == 1 ? QStringLiteral("á") : QStringLiteral("ão");
    const QString b = n == 1 ? QString() : QStringLiteral("s");
    return QStringLiteral("Ser") + a + QStringLiteral(" gerado") + b + QLatin1Char(' ') + text::formatFloat(u"0", n) + QStringLiteral(" recibo") + b
           + QStringLiteral(". Deseja continuar?");
}

QString movimentosDoRecibo(bool somenteBaixadas)
{
    // one row per movement: a holder's movements without a list would otherwise fold into one
    const QString movimentos =
        QStringLiteral("Select COALESCE(ma.Titular,'NAO INFORMADO') titular, re.Filial filial, re.Serie serie, "
                       "re.RelacaoDeEntrega relacaodeentrega, ma.FilialLancamento filiallancamento, ma.Lancamento lancamento, "
                       "Sum(COALESCE(cc.Debito,0)) debito, Sum(COALESCE(cc.Credito,0)) credito, re.Emissao emissao")
        + t(CondicaoDoMovimento)
        + QStringLiteral("group by ma.Titular, re.Filial, re.Serie, re.RelacaoDeEntrega, re.Emissao, ma.FilialLancamento, "
                         "ma.Lancamento");
    // Columns of a union match by position, so the two Nulls stand for the movement's branch and
    // number and the zero for its debit; a list enters as pure credit.
    const QString relacoes =
        QStringLiteral("Select re.TitularRPA, re.Filial, re.Serie, re.RelacaoDeEntrega, Null, Null, Cast(0 as Float), "
                       "COALESCE(Max(tpa.Diaria),0)+COALESCE(Max(tpa.Ajudantes),0)+Count(Distinct c.CnpjDestinatario)*"
                       "COALESCE(Max(tpa.ValorPorEntrega),0), re.Emissao")
        + t(CondicaoDaRelacao) + QStringLiteral("group by re.TitularRPA, re.Filial, re.Serie, re.RelacaoDeEntrega, re.Emissao");
    // The order goes by position because it applies to the whole union, where the two halves name
    // their columns differently: holder, list key, then movement.
    return uniao(movimentos, relacoes, somenteBaixadas) + QStringLiteral(" order by 1, 2, 3, 4, 5, 6");
}

} // namespace cv::contracts::rpa::consulta
