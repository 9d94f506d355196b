/*
 * Numbers a CT-e inside the caller's transaction. numeraCTe locks the bill and checks its status
 * and branch, draws the next value of the counter kept for that branch and series, builds the
 * access key around it and writes the result to CONHECIMENTO and CTeNumeroGerado. Refusals are
 * thrown as data::RemoteError before either of those writes, so the caller only has to commit on
 * success. textoDaNumeracao then turns the returned structure into the fixed-width answer.
 */
#include "cte/server/NumeracaoDoCTe.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/Provider.h"

#include <QRandomGenerator>

namespace cv::cte::server {

namespace {

data::Param parametroDaNumeracao(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}

// Lets a formatted CNPJ pass the length test in numeraCTe: "12.345.678/0001-95" has 18 characters
// and becomes the 14 digits "12345678000195".
QString digitosDoCnpj(const QString &cnpj)
{
    QString d;
    for (const QChar ch : cnpj)
        if (ch.isDigit())
            d += ch;
    return d;
}

// The highest number this branch and series already used: on its bills that carry a key and in
// the numbers handed out.
qint64 maiorNumeroGuardado(db::Connection &c, const QString &filial, const QString &serie)
{
    // A branch and series with nothing stored yields 0, so its counter is seeded with 0.
    qint64 maior = 0;
    const data::Params p{parametroDaNumeracao("F", filial), parametroDaNumeracao("S", serie)};
    // Values are compared as integers because the two tables pad differently: "00000120" on a bill
    // and "000000121" in CTeNumeroGerado give 121. Text that does not parse as a number is passed
    // over.
    const auto considera = [&](const QString &sql) {
        for (const auto &linha : c.query(sql, p).rows) {
            bool ok = false;
            const qint64 n = linha.value(0).toString().trimmed().toLongLong(&ok);
            if (ok && n > maior)
                maior = n;
        }
    };
    considera(QStringLiteral("Select Conhecimento from CONHECIMENTO where FilialLancamento=:F and SerieDoConhecimento=:S "
                             "and DACTE is not null and DACTE<>''"));
    considera(QStringLiteral("Select Numero from CTeNumeroGerado where Filial=:F and Serie=:S"));
    return maior;
}

// Draws from 0 up to, but not including, 10 to the power of `digitos`, then pads with zeros: with
// 8 digits a draw of 4217 becomes "00004217".
QString codigoAleatorio(int digitos, const QString &numero)
{
    qint64 limite = 1;
    for (int i = 0; i < digitos; ++i)
        limite *= 10;
    // Draws again until the code differs from the number. The test is numeric, since the
    // eight-digit "00000123" and the nine-digit "000000123" differ as text but are the same value.
    for (;;) {
        const QString codigo = QString::number(QRandomGenerator::system()->bounded(limite)).rightJustified(digitos, u'0');
        // the tax authority refuses a numeric code equal to the document's number
        if (codigo.toLongLong() != numero.toLongLong())
            return codigo;
    }
}

} // namespace

// The two parts are joined without a separator: 5 March 2024 at 14:07:09 gives
// "2024-03-052024-03-05T14:07:09", 29 characters.
QString dataDoCTe(const QDateTime &agora)
{
    return agora.toString(QStringLiteral("yyyy-MM-dd")) + agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString codigoDoEstado(const QString &uf)
{
    // Each pair is split at "=", state first and code after it. The comparison is case-sensitive,
    // so "sp" does not find the pair of "SP".
    for (const QString &par : fiscal::ParesDeEstados())
        if (par.section(u'=', 0, 0) == uf.trimmed())
            return par.section(u'=', 1);
    return {};
}

QString textoDaNumeracao(const NumeracaoDoCTe &n, const QString &lote)
{
    // Readers cut this text by position, so the key is forced to exactly 44 characters and the
    // batch to its last nine; an empty batch becomes "000000000". Number and code are only padded,
    // which is enough because numeraCTe makes them nine digits at most.
    return n.chave.leftJustified(44, u' ', true) + lote.trimmed().right(9).rightJustified(9, u'0') +
           n.numero.rightJustified(9, u'0') + n.codigoNumerico.rightJustified(9, u'0') +
           n.emissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

NumeracaoDoCTe numeraCTe(db::Connection &c, const PedidoDeNumeracao &pedido, const QString &filialDaSessao,
                         const QDateTime &agora)
{
    const QString filial = pedido.filialLancamento.trimmed();
    const data::Params chave{parametroDaNumeracao("FilialLancamento", filial),
                             parametroDaNumeracao("Controle", pedido.controle.trimmed())};
    // The lock comes before the read, so the status, series and key examined below still hold when
    // the bill is updated at the end.
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido = c.query(
        QStringLiteral("Select CodigoDoErroCte, SerieDoConhecimento, DACTE from CONHECIMENTO where FilialLancamento=:FilialLancamento "
                       "and Controle=:Controle"),
        chave);
    if (lido.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    if (filial != filialDaSessao.trimmed())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O Conhecimento %1 não é da filial %2.").arg(pedido.controle.trimmed(), filialDaSessao.trimmed()));
    // An empty expected status counts as "000", the same as the structure's default.
    const QString esperado = pedido.statusEsperado.trimmed().isEmpty() ? QStringLiteral("000") : pedido.statusEsperado.trimmed();
    // a queued bill that already holds a key keeps it: the sender builds it again with that key
    const bool jaTemChave = esperado != QLatin1String("000") && !lido.rows.first().value(2).toString().trimmed().isEmpty();
    if (lido.rows.first().value(0).toString().trimmed() != esperado || jaTemChave)
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O Conhecimento %1 já foi numerado (status %2).")
                                    .arg(pedido.controle.trimmed(), lido.rows.first().value(0).toString().trimmed()));
    // the stored series, never the caller's copy
    const QString serie = lido.rows.first().value(1).toString().trimmed();

    const data::DataPacket daFilial = c.query(QStringLiteral("Select Cnpj, Uf from FILIAL where Filial=:F"),
                                              {parametroDaNumeracao("F", filial)});
    // A missing FILIAL row leaves both values empty, and the check below then refuses the bill.
    const QString cnpj = daFilial.rows.isEmpty() ? QString() : digitosDoCnpj(daFilial.rows.first().value(0).toString());
    const QString uf = daFilial.rows.isEmpty() ? QString() : daFilial.rows.first().value(1).toString().trimmed();
    NumeracaoDoCTe n;
    n.codigoUF = codigoDoEstado(uf);
    // Checked before the counter is touched, so a badly registered branch does not use up a
    // number.
    if (cnpj.size() != 14 || n.codigoUF.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("CNPJ ou UF da filial %1 inválidos para a chave do CT-e.").arg(filial));

    // Branch "01" with series "1" uses the counter "CTe.01.1", so each pair runs its own sequence.
    const QString contador = QStringLiteral("CTe.%1.%2").arg(filial, serie);
    // first use: continue the branch's numbering; DO NOTHING so a concurrent first use never
    // sets a counter back
    c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, :Valor) ON CONFLICT (Nome) DO NOTHING"),
           {parametroDaNumeracao("Nome", contador), parametroDaNumeracao("Valor", maiorNumeroGuardado(c, filial, serie),
                                                                          data::FieldType::LargeInt)});
    const qint64 proximo = db::nextNumber(c, contador);
    // The bill keeps its number in 8 digits (printouts, lists, the paper numbering all read it so):
    // a ninth digit would make two bills of one series share a number there.
    if (proximo > 99999999)
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("Numeração de CT-e esgotada na série %1: o número %2 passa de 99.999.999. "
                                                  "Cadastre uma nova série para a filial %3.")
                                    .arg(serie, QString::number(proximo).rightJustified(9, u'0'), filial));
    // Nine digits go into the key and CTeNumeroGerado, eight onto the bill: 121 is "000000121"
    // here and "00000121" there. The limit above guarantees that the dropped first digit is a
    // zero.
    n.numero = QString::number(proximo).rightJustified(9, u'0');
    // Rebuilding the time drops the milliseconds, so the stored date and the text of
    // textoDaNumeracao, which shows whole seconds, agree.
    n.emissao = QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    const QString emissao = n.emissao.toString(QStringLiteral("yyyy-MM-dd"));
    const QString versao = pedido.versao.trimmed();
    // The layout decides the key's structure. "vm103" takes a nine-digit code; the other two take
    // eight digits plus one extra one-digit argument, so both forms fill the same length.
    if (versao == QLatin1String("vm103")) {
        n.codigoNumerico = codigoAleatorio(9, n.numero);
        n.chave = fiscal::TfdCTEUtils::ChaveDeAcessoVersao103(n.codigoUF, emissao, cnpj, QStringLiteral("57"), QStringLiteral("1"),
                                                             n.numero, n.codigoNumerico);
    } else if (versao == QLatin1String("vm104") || versao == QLatin1String("vm200")) {
        n.codigoNumerico = codigoAleatorio(8, n.numero);
        n.chave = fiscal::TfdCTEUtils::ChaveDeAcesso(n.codigoUF, emissao, cnpj, QStringLiteral("57"), QStringLiteral("1"), n.numero,
                                                    QStringLiteral("1"), n.codigoNumerico);
    } else {
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Versão do manual do CT-e inválida: %1").arg(versao));
    }

    // The bill receives its number, key, code, date, batch and layout in one statement, so it
    // never holds a key without the matching number. The status is left as it was.
    c.exec(QStringLiteral("Update CONHECIMENTO set Conhecimento=:Numero, DACTE=:Chave, CodigoNumerico=:Codigo, "
                          "DataDeEmissao=:Emissao, NumeroDoLote=:Lote, VersaoManualCTe=:Versao "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + data::Params{parametroDaNumeracao("Numero", n.numero.right(8)), parametroDaNumeracao("Chave", n.chave),
                                parametroDaNumeracao("Codigo", n.codigoNumerico),
                                parametroDaNumeracao("Emissao", n.emissao, data::FieldType::DateTime),
                                parametroDaNumeracao("Lote", pedido.lote.trimmed()), parametroDaNumeracao("Versao", versao)});
    // A second record of the number, apart from the bill. maiorNumeroGuardado reads it too, so the
    // number still counts there if the bill's own fields change later.
    c.exec(QStringLiteral("Insert into CTeNumeroGerado (Filial, Serie, Numero, DACTE, FilialLancamento, Controle, Data) "
                          "values (:F, :S, :N, :K, :FilialLancamento, :Controle, :D)"),
           chave + data::Params{parametroDaNumeracao("F", filial), parametroDaNumeracao("S", serie),
                                parametroDaNumeracao("N", n.numero), parametroDaNumeracao("K", n.chave),
                                parametroDaNumeracao("D", n.emissao, data::FieldType::DateTime)});
    return n;
}

} // namespace cv::cte::server
