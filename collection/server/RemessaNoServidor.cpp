/*
 * Numbers duplicatas for the bank and carries a remittance from selection to confirmation.
 * atualizaGeraRemessaLote re-reads the selected duplicatas, moves the account's file counters,
 * gives a number to those without one and opens a 'PENDENTE' batch; confirmaRemessaLote later
 * turns that batch into 'REMESSA' rows. Those rows, the print status and the remittance date are
 * what gravarNossoNumero looks at before it lets a number change. Numbers are checked and stored
 * through guardaNumero, which relies on its caller already holding the lock on the account's
 * CONTABANCARIA row.
 */
#include "collection/server/RemessaNoServidor.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "collection/NossoNumero.h"
#include "platform/data/Provider.h"
#include "shell/Formatacao.h"

#include <QSet>

namespace cv::collection::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Does not return, so the code after a refused check can rely on what was checked, such as a first
// row being there.
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// Leaves the field type to the value; dates are passed as a full Param with FieldType::DateTime
// instead.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// The key's four parameters, under the names the SQL of this file uses. A statement that appends
// its own parameters must not reuse Empresa, Fatura, SerieDaFatura or Ordem for something else.
Params chave(const ChaveDaDuplicata &k)
{
    return {p("Empresa", k.empresa), p("Fatura", k.fatura), p("SerieDaFatura", k.serie), p("Ordem", k.ordem)};
}

// Serves the messages and also as the key that finds repeated rows in atualizaGeraRemessaLote, so
// trimming matters: "01 " and "01" give the same name.
QString nomeDe(const ChaveDaDuplicata &k)
{
    return k.empresa.trimmed() + u'-' + k.fatura.trimmed() + u'-' + k.serie.trimmed() + u'-' + k.ordem.trimmed();
}

// A column that is not in the packet reads as empty text instead of failing, so a misspelled name
// goes unnoticed. The row must exist: callers check for an empty packet first.
QString txt(const data::DataPacket &d, int linha, const char *campo)
{
    const int i = d.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : d.rows.at(linha).value(i).toString();
}

// The bank account with its bloqueto settings, trimmed. The last three fields are empty when the
// account has no bloqueto row for the sequence.
struct Conta {
    QString banco, agencia, contaCorrente, carteira, tipoImpressao, nossoNumero;
};

// Refuses an unknown account, but not one without bloqueto settings: the left join still answers
// with the bank, agency and account. A blank sequence means "001".
Conta leConta(db::Connection &c, const QString &conta, const QString &sequencia)
{
    const data::DataPacket d = c.query(
        QStringLiteral("Select Cta.Banco, Cta.Agencia, Cta.ContaCorrente, Blq.Carteira, Blq.TipoImpressao, Blq.NossoNumero "
                       "from CONTABANCARIA Cta left join CONTABANCARIABLOQUETO Blq on (Blq.CodigoDaConta=Cta.CodigoDaConta and "
                       "Blq.Sequencia=:Sequencia) where Cta.CodigoDaConta=:Conta"),
        {p("Conta", conta.trimmed()), p("Sequencia", sequencia.trimmed().isEmpty() ? QStringLiteral("001") : sequencia.trimmed())});
    if (d.rows.isEmpty())
        recusa(QString::fromUtf8("Conta Corrente não Localizada!"));
    return {txt(d, 0, "Banco").trimmed(), txt(d, 0, "Agencia").trimmed(), txt(d, 0, "ContaCorrente").trimmed(),
            txt(d, 0, "Carteira").trimmed(), txt(d, 0, "TipoImpressao").trimmed(), txt(d, 0, "NossoNumero").trimmed()};
}

// Two duplicatas of one account never share a number: the bank would register one title twice.
void confereNumeroLivre(db::Connection &c, const ChaveDaDuplicata &k, const QString &conta, const QString &numero)
{
    // The duplicata itself is left out of the search, so storing its own number again passes. The
    // same number under another bearer account is not a conflict.
    const data::DataPacket outra = c.query(
        QStringLiteral("Select Empresa, Fatura, SerieDaFatura, Ordem from CONTARECEBERDUPLICATA where Portador=:Conta and "
                       "NossoNumero=:Numero and not (Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and "
                       "Ordem=:Ordem)"),
        chave(k) + Params{p("Conta", conta.trimmed()), p("Numero", numero)});
    if (!outra.rows.isEmpty())
        recusa(QString::fromUtf8("O Nosso Número %1 já pertence à duplicata %2 desta conta.")
                   .arg(numero, nomeDe({txt(outra, 0, "Empresa"), txt(outra, 0, "Fatura"), txt(outra, 0, "SerieDaFatura"),
                                        txt(outra, 0, "Ordem")})));
}

// The check and the update are two statements. Both callers lock the account's row beforehand;
// without that, two sessions could each find the number free and store it twice.
void guardaNumero(db::Connection &c, const ChaveDaDuplicata &k, const QString &conta, const QString &banco, const QString &numero)
{
    confereNumeroLivre(c, k, conta, numero);
    c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set NossoNumero=:Numero, Banco=:Banco where Empresa=:Empresa and "
                          "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
           chave(k) + Params{p("Numero", numero), p("Banco", banco)});
}

// Keeps the month to one character: 1 to 9 stay digits, and 10, 11 and 12 become O, N and D.
// December, for example, takes fim[12 - 10], which is "D". The month must lie between 1 and 12.
QString mesDoArquivo(int mes)
{
    static const char *const fim[] = {"O", "N", "D"};
    return mes >= 10 ? QLatin1String(fim[mes - 10]) : QString::number(mes);
}

} // namespace

// For 237 on 5 March with counter "07" and extension "REM" the name is CB050307.REM. For 748 with
// account 12345 on 14 October it starts with 12345O14. The counter is used as passed in; moving it
// on is the caller's work.
QString nomeDoArquivoDeRemessa(const QString &banco, const QDate &dia, const QString &contaCorrente, const QString &contadorDoDia,
                               const QString &extensao)
{
    const QString b = banco.trimmed();
    if (b == QLatin1String("237"))
        return QStringLiteral("CB") + dia.toString(QStringLiteral("ddMM")) + contadorDoDia.trimmed() + u'.' + extensao.trimmed();
    if (b == QLatin1String("748"))
        return contaCorrente.trimmed() + mesDoArquivo(dia.month()) + dia.toString(QStringLiteral("dd")) + u'.' + extensao.trimmed();
    // Other banks share one fixed name, so it does not tell two of their remittances apart; the
    // batch number does.
    return QStringLiteral("Remessa.REM");
}

// Checks the duplicata, its bearer account and the number given, then decides whether the number
// may still change, and only then locks and writes. A call that repeats the number the bank
// already holds ends early without touching the duplicata or the account.
void gravarNossoNumero(db::Connection &c, const ChaveDaDuplicata &k, const QString &conta, const QString &sequencia,
                       const QString &numero)
{
    // One read brings everything the decision needs, including how many 'REMESSA' rows the
    // duplicata has.
    const data::DataPacket d = c.query(
        QStringLiteral("Select Portador, SituacaoImpressaoBloqueto, NossoNumero, DataDaRemessa, (Select Count(*) from "
                       "CONTARECEBERDUPLICATAREMRET R where R.Empresa=:Empresa and R.Fatura=:Fatura and R.SerieDaFatura=:SerieDaFatura "
                       "and R.Ordem=:Ordem and R.TipoDeOcorrencia='REMESSA') as Remessas from CONTARECEBERDUPLICATA where "
                       "Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
        chave(k));
    if (d.rows.isEmpty())
        recusa(QString::fromUtf8("Duplicata %1 não Localizada!").arg(nomeDe(k)));
    if (txt(d, 0, "Portador").trimmed() != conta.trimmed())
        recusa(QString::fromUtf8("A duplicata %1 não pertence à conta %2.").arg(nomeDe(k), conta.trimmed()));
    if (numero.trimmed().isEmpty())
        recusa(QString::fromUtf8("Nosso Número não informado para a duplicata %1.").arg(nomeDe(k)));
    // the bank holds a printed or remitted title by its number: a reprint keeps it
    const QString atual = txt(d, 0, "NossoNumero").trimmed();
    // Any one of three signs is enough: the printed status, a remittance date or a 'REMESSA' row.
    // A duplicata that was remitted but not marked as printed is therefore covered too.
    const bool comOBanco = txt(d, 0, "SituacaoImpressaoBloqueto").trimmed() == QLatin1String(BloquetoImpresso)
                           || !d.rows.first().value(d.indexOf(QStringLiteral("DataDaRemessa"))).isNull()
                           || d.rows.first().value(d.indexOf(QStringLiteral("Remessas"))).toLongLong() > 0;
    // A duplicata with one of those signs but no number goes on below and receives one.
    if (comOBanco && !atual.isEmpty()) {
        // Compared as trimmed text, so "0012" and "12" count as different numbers here.
        if (atual != numero.trimmed())
            recusa(QString::fromUtf8("A duplicata %1 já foi impressa ou remetida com o Nosso Número %2, que não é trocado.").arg(nomeDe(k), atual));
        return;
    }
    const Conta cta = leConta(c, conta, sequencia);
    // Must come before guardaNumero: a second session numbering for this account waits here and
    // then sees the number stored by the first.
    db::lockRow(c, QStringLiteral("CONTABANCARIA"), {p("CodigoDaConta", conta.trimmed())});
    guardaNumero(c, k, conta, cta.banco, numero.trimmed());
    // The account's stored number is derived from the invoice number, not from the number just
    // saved. The status tested is the one read at the start of the call.
    if (cta.banco == QLatin1String("748") && txt(d, 0, "SituacaoImpressaoBloqueto").trimmed() == QLatin1String(AguardandoImpressao))
        c.exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero=:Numero where CodigoDaConta=:Conta and Sequencia=:Sequencia"),
               {p("Numero", shell::IncrementaComZeros(k.fatura.trimmed(), 1, 5)), p("Conta", conta.trimmed()),
                p("Sequencia", sequencia.trimmed().isEmpty() ? QStringLiteral("001") : sequencia.trimmed())});
}

// Needs no read beforehand: an update that touches no row means the duplicata does not exist. From
// then on gravarNossoNumero refuses to replace the number it carries.
void marcaBloquetoImpresso(db::Connection &c, const ChaveDaDuplicata &k)
{
    if (c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto=:Situacao where Empresa=:Empresa and "
                              "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
               chave(k) + Params{p("Situacao", QLatin1String(BloquetoImpresso))})
        == 0)
        recusa(QString::fromUtf8("Duplicata %1 não Localizada!").arg(nomeDe(k)));
}

// Works in two phases. The first selects the duplicatas and writes nothing; the second locks the
// account, moves its counters, opens the batch and numbers the duplicatas one by one. A refusal in
// the second phase comes after writes, so it depends on the caller's rollback to leave the
// counters as they were.
data::DataPacket atualizaGeraRemessaLote(db::Connection &c, const data::DataPacket &dados, const QString &conta,
                                         const QString &sequencia, const Quem &quem)
{
    data::DataPacket out;
    const auto campo = [](const char *n, int tamanho, FieldType t = FieldType::String) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        f.type = t;
        f.size = tamanho;
        return f;
    };
    // Set before the early return, so an empty answer still has its columns. The rows appended at
    // the end are positional and must follow this order.
    out.fields = {campo("Empresa", 2), campo("Fatura", 8), campo("SerieDaFatura", 3), campo("Ordem", 7), campo("NossoNumero", 15),
                  campo("NomeArquivo", 255), campo("NumeroArquivo", 0, FieldType::Integer), campo("Lote", 0, FieldType::Integer)};
    // the packet's values are not trusted: each named duplicata is read again under the window's conditions
    QList<ChaveDaDuplicata> chaves;
    // These lists run parallel to chaves: index i is the same duplicata in all three, so they must
    // be appended to together.
    QList<QString> numeros, situacoes;
    QSet<QString> vistas;
    for (int i = 0; i < dados.rows.size(); ++i) {
        const ChaveDaDuplicata k{txt(dados, i, "Empresa"), txt(dados, i, "Fatura"), txt(dados, i, "SerieDaFatura"), txt(dados, i, "Ordem")};
        // A duplicata named twice in the packet would otherwise be numbered and listed twice in
        // the batch.
        if (vistas.contains(nomeDe(k)))
            continue;
        vistas.insert(nomeDe(k));
        // The bearer account, an active invoice with a value and an open duplicata are required
        // again here, because the row may have changed since the screen listed it.
        const data::DataPacket d = c.query(
            QStringLiteral("Select CRD.NossoNumero, CRD.SituacaoImpressaoBloqueto from CONTARECEBER CR, CONTARECEBERDUPLICATA CRD "
                           "where CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura and "
                           "CRD.Empresa=:Empresa and CRD.Fatura=:Fatura and CRD.SerieDaFatura=:SerieDaFatura and CRD.Ordem=:Ordem and "
                           "CRD.Portador=:Conta and CRD.GeraRemessa like '%%%' and CR.SituacaoDaFatura='ATIVA' and "
                           "CR.ValorDaFatura>0 and CRD.SituacaoDaDuplicata='ABERTA'"),
            chave(k) + Params{p("Conta", conta.trimmed())});
        // One that no longer qualifies is dropped without a message; the caller sees it by its
        // absence from the answer.
        if (d.rows.isEmpty())
            continue;
        chaves.append({txt(dados, i, "Empresa").trimmed(), txt(dados, i, "Fatura").trimmed(), txt(dados, i, "SerieDaFatura").trimmed(),
                       txt(dados, i, "Ordem").trimmed()});
        numeros.append(txt(d, 0, "NossoNumero").trimmed());
        situacoes.append(txt(d, 0, "SituacaoImpressaoBloqueto"));
    }
    if (chaves.isEmpty())
        return out;
    const QString seq = sequencia.trimmed().isEmpty() ? QStringLiteral("001") : sequencia.trimmed();
    const Conta cta = leConta(c, conta, seq);
    // every row of the account, so two workstations queue here and never read the same counter
    db::lockRow(c, QStringLiteral("CONTABANCARIA"), {p("CodigoDaConta", conta.trimmed())});
    // The lock goes by account alone and so covers its rows of other operation types, which the
    // update of NumeroDaRemessa below also changes. Zero rows locked means the account has no
    // configuration.
    if (db::lockRow(c, QStringLiteral("RemessaBanco"), {p("CodigoDaConta", conta.trimmed())}) == 0)
        recusa(QString::fromUtf8("Conta Corrente Bloqueto não Localizada! \rPode Ser que sua Tabela REMESSABANCO não esteja Configurada."));
    const data::DataPacket rb = c.query(
        QStringLiteral("Select NumeroDaRemessa, FormatoNumeroSequencial, ExtensaoDoArquivo from RemessaBanco where CodigoDaConta=:Conta "
                       "and TipoDeOperacao='REMESSA'"),
        {p("Conta", conta.trimmed())});
    // Still possible after the lock succeeded: the account may have rows, but none for 'REMESSA'.
    if (rb.rows.isEmpty())
        recusa(QString::fromUtf8("Conta Corrente Bloqueto não Localizada! \rPode Ser que sua Tabela REMESSABANCO não esteja Configurada."));
    // The stored values are the ones this file uses; what is written back is meant for the next
    // file. With "0000041" stored, this file is number 41 and "0000042" stays behind.
    const QString numeroLido = txt(rb, 0, "NumeroDaRemessa").trimmed();
    const QString contadorDoDia = txt(rb, 0, "FormatoNumeroSequencial").trimmed();
    QString nome, novoNumero, novoContador;
    // Text in the counters that cannot be converted to a number becomes a refusal naming the
    // account.
    try {
        nome = nomeDoArquivoDeRemessa(cta.banco, quem.agora.date(), cta.contaCorrente, contadorDoDia, txt(rb, 0, "ExtensaoDoArquivo"));
        novoNumero = shell::IncrementaComZeros(numeroLido, 1, 7);
        // Only the 237 file name contains the day counter, so other banks leave novoContador empty
        // and its update is skipped.
        if (cta.banco == QLatin1String("237"))
            novoContador = shell::IncrementaComZeros(contadorDoDia, 1, 2);
    } catch (const shell::ErroDeConversao &) {
        recusa(QString::fromUtf8("A numeração da remessa da conta %1 não é um número.").arg(conta.trimmed()));
    }
    // Other banks get file number 0, although their NumeroDaRemessa still moves on.
    const qint64 numeroArquivo = cta.banco == QLatin1String("237") || cta.banco == QLatin1String("748") ? numeroLido.toLongLong() : 0;
    c.exec(QStringLiteral("Update RemessaBanco set NumeroDaRemessa=:Numero where CodigoDaConta=:Conta"),
           {p("Numero", novoNumero), p("Conta", conta.trimmed())});
    if (!novoContador.isEmpty())
        c.exec(QStringLiteral("Update RemessaBanco set FormatoNumeroSequencial=:Contador where CodigoDaConta=:Conta and "
                              "TipoDeOperacao='REMESSA'"),
               {p("Contador", novoContador), p("Conta", conta.trimmed())});
    // 353 and 399 number from a typed edit on the screen; here they take the account's counter
    const bool peloContador = cta.banco == QLatin1String("353") || cta.banco == QLatin1String("399");
    // A working copy that advances through the loop and is written back once at the end.
    QString contadorDaConta = cta.nossoNumero;
    // The print type is fixed here, whatever the account's own setting says, so the whole batch is
    // numbered by one rule.
    const ContaDoNossoNumero regra{cta.banco, QLatin1String(ImpressoLaser), cta.agencia, cta.contaCorrente, cta.carteira};
    const qint64 lote = db::nextNumber(c, QStringLiteral("RemessaBancoLote"));
    // Usuario and 'PENDENTE' are what confirmaRemessaLote checks before it accepts a confirmation.
    c.exec(QStringLiteral("Insert into RemessaBancoLote (Lote, CodigoDaConta, Banco, NomeArquivo, NumeroArquivo, Situacao, Usuario, "
                          "DataDeAbertura) values (:Lote, :Conta, :Banco, :Nome, :NumeroArquivo, 'PENDENTE', :Usuario, :Agora)"),
           {p("Lote", lote), p("Conta", conta.trimmed()), p("Banco", cta.banco), p("Nome", nome), p("NumeroArquivo", numeroArquivo),
            p("Usuario", quem.login), Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}});
    for (int i = 0; i < chaves.size(); ++i) {
        const ChaveDaDuplicata &k = chaves[i];
        QString numero = numeros[i];
        // A duplicata that already has a number keeps it and uses none from the counter.
        if (numero.isEmpty()) {
            DuplicataDoNossoNumero dup{k.fatura, situacoes[i], {}, {}};
            try {
                if (peloContador) {
                    // Takes the current counter, padded to 8 digits, and then advances it. From
                    // "00000100", two duplicatas without a number get 00000100 and 00000101, and
                    // 00000102 is left for the account.
                    dup.numeroDigitado = shell::IncrementaComZeros(contadorDaConta, 0, 8);
                    contadorDaConta = shell::IncrementaComZeros(contadorDaConta, 1, 8);
                }
                numero = nossoNumeroDaDuplicata(regra, dup).numero;
            } catch (const shell::ErroDeConversao &) {
                recusa(QString::fromUtf8("Não foi possível numerar a duplicata %1.").arg(nomeDe(k)));
            }
            // a bank whose rule numbers this duplicata with nothing stops the batch naming it
            if (numero.isEmpty())
                recusa(QString::fromUtf8("Não foi possível numerar a duplicata %1.").arg(nomeDe(k)));
            // Checked against the account's other duplicatas, including those numbered earlier in
            // this loop.
            guardaNumero(c, k, conta, cta.banco, numero);
        }
        // Confirmation reads the duplicatas from here, not from the client.
        c.exec(QStringLiteral("Insert into RemessaBancoLoteDuplicata (Lote, Empresa, Fatura, SerieDaFatura, Ordem, NossoNumero) values "
                              "(:Lote, :Empresa, :Fatura, :SerieDaFatura, :Ordem, :Numero)"),
               chave(k) + Params{p("Lote", lote), p("Numero", numero)});
        out.rows.append({k.empresa, k.fatura, k.serie, k.ordem, numero, nome, numeroArquivo, lote});
    }
    // Skipped when all the duplicatas already had their numbers. The account lock taken above
    // keeps another session from reading the old counter in between.
    if (peloContador && contadorDaConta != cta.nossoNumero)
        c.exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero=:Numero where CodigoDaConta=:Conta and Sequencia=:Sequencia"),
               {p("Numero", contadorDaConta), p("Conta", conta.trimmed()), p("Sequencia", seq)});
    return out;
}

// Turns a pending batch into remittance history. The bank, account and duplicatas come from the
// stored batch; the caller supplies just its number and the file name.
void confirmaRemessaLote(db::Connection &c, qint64 lote, const QString &nomeArquivo, const Quem &quem)
{
    // Locked before reading, so of two confirmations at the same time the second waits and then
    // finds the batch already confirmed. An unknown batch is caught by the query that follows.
    db::lockRow(c, QStringLiteral("RemessaBancoLote"), {p("Lote", lote)});
    const data::DataPacket l =
        c.query(QStringLiteral("Select CodigoDaConta, Banco, Situacao, Usuario from RemessaBancoLote where Lote=:Lote"), {p("Lote", lote)});
    if (l.rows.isEmpty())
        recusa(QString::fromUtf8("Lote de Remessa %1 não Localizado!").arg(lote));
    if (txt(l, 0, "Situacao").trimmed() != QLatin1String("PENDENTE"))
        recusa(QString::fromUtf8("O Lote de Remessa %1 já foi confirmado.").arg(lote));
    // Logins are compared without regard to case or outer spaces.
    if (txt(l, 0, "Usuario").trimmed().compare(quem.login.trimmed(), Qt::CaseInsensitive) != 0)
        recusa(QString::fromUtf8("O Lote de Remessa %1 foi aberto por outro usuário.").arg(lote));
    const data::DataPacket dups = c.query(
        QStringLiteral("Select Empresa, Fatura, SerieDaFatura, Ordem from RemessaBancoLoteDuplicata where Lote=:Lote"), {p("Lote", lote)});
    for (int i = 0; i < dups.rows.size(); ++i) {
        const ChaveDaDuplicata k{txt(dups, i, "Empresa"), txt(dups, i, "Fatura"), txt(dups, i, "SerieDaFatura"), txt(dups, i, "Ordem")};
        const qint64 linha =
            c.scalar(QStringLiteral("Select Coalesce(Max(Linha), 0) + 1 from CONTARECEBERDUPLICATAREMRET where Empresa=:Empresa and "
                                    "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
                     chave(k))
                .toLongLong();
        // This row marks the duplicata as being with the bank, both for gravarNossoNumero and for
        // the import of returns. Its charges are zero.
        c.exec(QStringLiteral("Insert into CONTARECEBERDUPLICATAREMRET (Empresa, Fatura, SerieDaFatura, Ordem, Linha, CodigoDaConta, "
                              "Banco, CodigoDaOcorrencia, TipoDeOcorrencia, DataDaOcorrencia, DataDeProcessamento, Usuario, "
                              "ValorDaDespesa, OutrasDespesas, Iof, NomeArquivo, Lote) values (:Empresa, :Fatura, :SerieDaFatura, "
                              ":Ordem, :Linha, :Conta, :Banco, '01', 'REMESSA', :Agora, :Agora, :Usuario, 0, 0, 0, :Nome, :Lote)"),
               chave(k) + Params{p("Linha", linha), p("Conta", txt(l, 0, "CodigoDaConta")), p("Banco", txt(l, 0, "Banco")),
                                 Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}, p("Usuario", quem.login),
                                 p("Nome", nomeArquivo), p("Lote", lote)});
    }
    // Closes the batch against a repeat and replaces the name given at opening with the one
    // reported by the caller.
    c.exec(QStringLiteral("Update RemessaBancoLote set Situacao='CONFIRMADA', NomeArquivo=:Nome, DataDeConfirmacao=:Agora where "
                          "Lote=:Lote"),
           {p("Nome", nomeArquivo), Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}, p("Lote", lote)});
}

} // namespace cv::collection::server
