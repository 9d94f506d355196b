/*
 * Seeds a demo database with what the bank transfer screen needs to show: its menu row, mail
 * settings of branch 01, a factoring account and two invoices whose bills carry a stored CT-e XML.
 * The entry point at the bottom leaves anything but a demo database untouched and runs its steps
 * in one transaction, the account first because the instalments name it as their bearer. The key
 * and XML builders at the top are pure functions of one CTeDaDemo, so the document and the row
 * that stores it agree. Repeated starts are expected: rows go in by key, updates fill only blanks,
 * and the two bills mark the invoices as already seeded.
 */
#include "collection/server/TransferenciaDaDemo.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/Razao.h"
#include "billing/server/RazaoNoBanco.h"
#include "registers/server/MenuDoModulo.h"
#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"

namespace cv::collection::server {

// Builds the 44-digit access key: 43 digits joined from fixed-width parts, then a modulo 11 check
// digit. The widths hold only when cnpjEmitente has 14 digits and numero at most 8, since padding
// never shortens a longer text; both must be digits only, because the sum reads every character as
// one.
QString chaveDoCTeDaDemo(const CTeDaDemo &cte)
{
    // In order: state 35, year and month of issue, issuer, model 57 with series 001, the number on
    // nine digits, emission type 1 and the number again on eight as the numeric code. Number
    // 900001 gives 000900001, 1 and 00900001. State, model, series, type and code are repeated in
    // the XML's ide group, so a change here must be made there too.
    const QString semDv = QStringLiteral("35") + cte.emissao.date().toString(QStringLiteral("yyMM")) + cte.cnpjEmitente + QStringLiteral("57001")
                          + cte.numero.rightJustified(9, u'0') + u'1' + cte.numero.rightJustified(8, u'0');
    // Weights run from the rightmost digit leftwards as 2, 3, up to 9, then start again at 2.
    int soma = 0, peso = 2;
    for (int i = semDv.size() - 1; i >= 0; --i) {
        soma += semDv.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // The subtraction yields 1 to 11, and 10 and 11 do not fit in one digit, so both become 0. A
    // sum of 48 leaves 4 and gives 7; a sum of 45 leaves 1, gives 10 and ends as 0.
    const int dv = 11 - soma % 11;
    return semDv + QString::number(dv >= 10 ? 0 : dv);
}

// Fills one fixed document, already wrapped with its authorisation protocol (status 100), so it
// looks like a CT-e that came back approved. Only the key, number, dates, names, issuer and
// amounts vary; addresses, cargo and the CNPJs of sender and recipient are constants of the
// template.
QString xmlDoCTeDaDemo(const CTeDaDemo &cte)
{
    const QString chave = chaveDoCTeDaDemo(cte);
    // QString::number ignores the locale, so the decimal separator is the point that XML amounts
    // need: 450 becomes 450.00.
    const QString valor = QString::number(cte.valor, 'f', 2);
    // The 0.12 repeats the 12.00 written as pICMS in the template, and the two must change
    // together. A freight of 450 gives 54.00, one of 180 gives 21.60.
    const QString icms = QString::number(cte.valor * 0.12, 'f', 2);
    const QString emissao = cte.emissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // The first arg call takes nine texts and fills %1 to %9; the second fills the lowest places
    // left, %10 to %13, so the order of the arguments is what ties them to the template. Repeated
    // places stay equal: %1 is the key in both Id and chCTe, %4 the time of issue and of receipt,
    // %10 the freight in all its amounts. %13 is the number's last five digits, which completes a
    // 15-digit protocol number.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">"
               "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"2.00\" Id=\"CTe%1\"><ide><cUF>35</cUF><cCT>%2</cCT>"
               "<CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><forPag>1</forPag><mod>57</mod><serie>1</serie>"
               "<nCT>%3</nCT><dhEmi>%4</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>%5</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe>"
               "<procEmi>0</procEmi><verProc>3.0</verProc><cMunEnv>3550308</cMunEnv><xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv>"
               "<modal>01</modal><tpServ>0</tpServ><cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni>"
               "<cMunFim>3509502</cMunFim><xMunFim>CAMPINAS</xMunFim><UFFim>SP</UFFim><retira>1</retira><toma03><toma>0</toma></toma03>"
               "</ide><emit><CNPJ>%6</CNPJ><IE>110042490114</IE><xNome>%7</xNome><enderEmit><xLgr>RUA DAS OFICINAS</xLgr><nro>100</nro>"
               "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF></enderEmit></emit>"
               "<rem><CNPJ>44555666000172</CNPJ><IE>222333444555</IE><xNome>%8</xNome><enderReme><xLgr>AVENIDA DA FABRICA</xLgr>"
               "<nro>2000</nro><xBairro>DISTRITO INDUSTRIAL</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF></enderReme>"
               "</rem><dest><CNPJ>55666777000153</CNPJ><IE>333444555666</IE><xNome>%9</xNome><enderDest><xLgr>RUA DO COMERCIO</xLgr>"
               "<nro>50</nro><xBairro>CENTRO</xBairro><cMun>3509502</cMun><xMun>CAMPINAS</xMun><UF>SP</UF></enderDest></dest>"
               "<vPrest><vTPrest>%10</vTPrest><vRec>%10</vRec></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>%10</vBC><pICMS>12.00</pICMS>"
               "<vICMS>%11</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>5000.00</vCarga><proPred>CARGA GERAL</proPred>"
               "<infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>120.0000</qCarga></infQ></infCarga><infModal versaoModal=\"2.00\">"
               "<rodo><RNTRC>12345678</RNTRC><dPrev>%12</dPrev><lota>0</lota></rodo></infModal></infCTeNorm></infCte></CTe>"
               "<protCTe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTE</verAplic><chCTe>%1</chCTe><dhRecbto>%4</dhRecbto>"
               "<nProt>1351200000%13</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
               "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>")
        .arg(chave, cte.numero.rightJustified(8, u'0'), QString::number(cte.numero.toLongLong()), emissao, chave.right(1), cte.cnpjEmitente,
             cte.emitente, cte.remetente, cte.destinatario)
        .arg(valor, icms, cte.emissao.date().addDays(1).toString(QStringLiteral("yyyy-MM-dd")), cte.numero.right(5).rightJustified(5, u'0'));
}

} // namespace cv::collection::server

namespace {

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

// Writes account 003 in three tables: the account, its bloqueto setup and its remittance
// numbering. The instalments seeded afterwards repeat its code and its bank 237 as literals, so
// those values are tied to this function.
void contaDaFactoringDaDemo(db::Connection &c)
{
    db::insertIfMissing(c, QStringLiteral("CONTABANCARIA"), {QStringLiteral("CodigoDaConta")},
                        {QStringLiteral("CodigoDaConta"), QStringLiteral("Tipo"), QStringLiteral("Descricao"), QStringLiteral("Banco"),
                         QStringLiteral("DigitoDoBanco"), QStringLiteral("Agencia"), QStringLiteral("DigitoDaAgencia"),
                         QStringLiteral("ContaCorrente"), QStringLiteral("DigitoDaContaCorrente"), QStringLiteral("Empresa"),
                         QStringLiteral("Filial"), QStringLiteral("ImpReciboNaFatura"), QStringLiteral("EmailFactoring")},
                        {QStringLiteral("003"), QStringLiteral("BANCO"), QStringLiteral("FACTORING DEMONSTRACAO - FOMENTO"), QStringLiteral("237"),
                         QStringLiteral("2"), QStringLiteral("4321"), QStringLiteral("0"), QStringLiteral("0054321"), QStringLiteral("9"),
                         QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("NAO"), QStringLiteral("factoring@demonstracao.com.br")});
    // Carteira 09 is also the prefix over which the instalments' nosso número check digit is
    // calculated; changing one alone would leave printed numbers that do not match the account.
    db::insertIfMissing(c, QStringLiteral("CONTABANCARIABLOQUETO"), {QStringLiteral("CodigoDaConta"), QStringLiteral("Sequencia")},
                        {QStringLiteral("CodigoDaConta"), QStringLiteral("Sequencia"), QStringLiteral("Carteira"), QStringLiteral("Especie"),
                         QStringLiteral("Aceite"), QStringLiteral("CodigoDoCedente"), QStringLiteral("DigitoDoCedente"), QStringLiteral("NossoNumero"),
                         QStringLiteral("Banco"), QStringLiteral("TipoImpressao"), QStringLiteral("TipoDeBloqueto")},
                        {QStringLiteral("003"), QStringLiteral("001"), QStringLiteral("09"), QStringLiteral("01"), QStringLiteral("N"),
                         QStringLiteral("654321"), QStringLiteral("3"), QStringLiteral("00000000001"), QStringLiteral("237"),
                         QStringLiteral("IMPRESSO (LASER)"), QStringLiteral("PADRAO")});
    db::insertIfMissing(c, QStringLiteral("RemessaBanco"), {QStringLiteral("CodigoDaConta"), QStringLiteral("TipoDeOperacao")},
                        {QStringLiteral("CodigoDaConta"), QStringLiteral("TipoDeOperacao"), QStringLiteral("NumeroDaRemessa"),
                         QStringLiteral("FormatoNumeroSequencial"), QStringLiteral("ExtensaoDoArquivo")},
                        // its own day counter: both accounts write into the bank's one folder, and a shared name would overwrite
                        {QStringLiteral("003"), QStringLiteral("REMESSA"), QStringLiteral("0000001"), QStringLiteral("51"), QStringLiteral("REM")});
}

// Two invoices of the demo's payer on the factoring bearer, each with one bill whose CT-e is stored.
void faturasDaFactoringDaDemo(db::Connection &c)
{
    // its own bills, which no receipt changes (a receipt moves an instalment's bearer): a database
    // seeded before the seeds were marked finds them and is marked
    if (c.scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and Controle in "
                                "('000000009701', '000000009702')")).toInt() > 0)
        return;
    // Min picks the same payer whatever order the rows come in. With no invoice in the database it
    // is null, which reads as an empty text, and nothing is seeded; as no bill is written either,
    // a later start tries again.
    const QString cnpj = c.scalar(QStringLiteral("Select Min(Cnpj) from CONTARECEBER")).toString();
    if (cnpj.isEmpty())
        return;
    // May come back empty when the payer has no CLIENTE row; the recipient's name below then falls
    // back to a fixed one.
    const QString razao = c.scalar(QStringLiteral("Select RazaoSocial from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), cnpj}}).toString();
    // One instant, today at 09:00, dates the invoices, ledger postings and CT-es, and the due
    // dates count from it.
    const QDateTime agora(QDate::currentDate(), QTime(9, 0));
    struct Fatura { int parcelas; double valor; };
    // The two cases differ on purpose in what follows: 450 in three instalments of 150 with their
    // bloquetos already printed, and 180 in a single instalment still waiting for its print.
    const Fatura faturas[] = {{3, 450.0}, {1, 180.0}};
    int n = 0;
    for (const Fatura &f : faturas) {
        ++n;
        // The number comes from the running sequence, so it cannot be known in advance; that is
        // why the check for an earlier seeding looks at the bills' fixed control numbers instead.
        const QString numero = billing::server::proximoNumeroDeFatura(c, QStringLiteral("01"), QStringLiteral("F01"));
        const Params chave{Param{QStringLiteral("E"), QStringLiteral("01")}, Param{QStringLiteral("F"), numero},
                           Param{QStringLiteral("S"), QStringLiteral("F01")}};
        c.exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                              "Refaturado, SituacaoImpressao, SituacaoDaFatura) values (:E, :F, :S, :P, :D, :D, :V, 0, 0, 'FATURA IMPRESSA', "
                              "'ATIVA')"),
               chave + Params{Param{QStringLiteral("P"), cnpj}, Param{QStringLiteral("D"), agora, FieldType::DateTime},
                              Param{QStringLiteral("V"), f.valor}});
        // Instalments are keyed 001/003, 002/003, 003/003 and fall due 30, 60 and 90 days from
        // today.
        for (int p = 1; p <= f.parcelas; ++p) {
            // the bank numbers by invoice: the instalments of one invoice carry their printed bloquetos' numbers
            QString nosso;
            // A single instalment leaves nosso empty, and the row then gets a null NossoNumero and
            // AGUARDANDO IMPRESSAO instead of BLOQUETO IMPRESSO.
            if (f.parcelas > 1) {
                const QString n = shell::IncrementaComZeros(numero + QString::number(p), 0, 11);
                // The instalment's position was appended to the invoice number, which keeps the
                // numbers of one invoice apart; the check digit covers the carteira and that
                // number, and one character of it is kept.
                nosso = n + shell::DigitoNossoNumeroP(QStringLiteral("09") + n).left(1);
            }
            // not yet sent by e-mail, and (below) the bill of the branch's company, as the billing
            // demo, which ran before this, marks its own: a later start would mark these too
            c.exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, "
                                  "SituacaoDaDuplicata, ValorDaDuplicata, Saldo, Desconto, SituacaoImpressaoBloqueto, Banco, GeraRemessa, "
                                  "NossoNumero, EnviadaPorEmail) values (:E, :F, :S, :O, :V, '003', 'ABERTA', :Valor, :Valor, 0, :Situacao, "
                                  "'237', 'SIM', :N, 'NAO')"),
                   chave + Params{Param{QStringLiteral("O"), QStringLiteral("%1/%2").arg(p, 3, 10, QLatin1Char('0')).arg(f.parcelas, 3, 10, QLatin1Char('0'))},
                                  Param{QStringLiteral("V"), agora.addDays(30 * p), FieldType::DateTime},
                                  Param{QStringLiteral("Valor"), f.valor / f.parcelas},
                                  Param{QStringLiteral("Situacao"), nosso.isEmpty() ? QStringLiteral("AGUARDANDO IMPRESSAO") : QStringLiteral("BLOQUETO IMPRESSO")},
                                  Param{QStringLiteral("N"), nosso.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(nosso)}});
        }
        // each instalment's opening debit, as the billing demo posts its invoice's: a receipt
        // settles against the ledger, and an instalment without it would read as nothing owed
        billing::server::RazaoNoBanco repositorio(c, agora);
        billing::Razao razaoDaFatura(repositorio, QStringLiteral("MASTER"));
        billing::Fatura fatura = razaoDaFatura.abre({QStringLiteral("01"), numero, QStringLiteral("F01")});
        // The order text and the amount must be built exactly as in the instalment rows above, or
        // the debit would belong to another instalment or differ from its Saldo.
        for (int p = 1; p <= f.parcelas; ++p)
            razaoDaFatura.lanca(fatura, QStringLiteral("%1/%2").arg(p, 3, 10, QLatin1Char('0')).arg(f.parcelas, 3, 10, QLatin1Char('0')),
                        QLatin1String(billing::lancamento::Abertura), agora, f.valor / f.parcelas, 0);
        collection::server::CTeDaDemo cte;
        // Gives 900001 and 900002, short enough for the eight-digit code inside the key. The
        // issuer's fields are not set here and keep what CTeDaDemo starts with.
        cte.numero = QStringLiteral("9%1").arg(n, 5, 10, QLatin1Char('0'));
        cte.remetente = QStringLiteral("INDUSTRIA REMETENTE DEMONSTRACAO SA");
        cte.destinatario = razao.trimmed().isEmpty() ? QStringLiteral("CLIENTE DEMONSTRACAO") : razao.trimmed();
        cte.valor = f.valor;
        cte.emissao = agora;
        // a control range of its own: tests build bills from 99 on
        const QString controle = QStringLiteral("0000000097%1").arg(n, 2, 10, QLatin1Char('0'));
        // The control numbers become 000000009701 and 000000009702, the ones the check at the top
        // looks for. Weight 120, goods value 5000 and code 100 repeat the template's cargo and
        // status, and DACTE receives the same key that the XML contains. The payer's CNPJ stands
        // in all three roles of the row.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                              "Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Volumes, Peso, ValorDaNota, "
                              "FreteTotal, DataDeEmissao, XML_CTe, DACTE, VersaoManualCTe, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, Empresa) "
                              "values ('01', :K, '01', '01', '02', 'UNI', :N, :P, :P, :P, 'CIF', 4, 120, 5000, :V, :D, :X, :Chave, 'vm200', "
                              "'100', 'DOCUMENTO IMPRESSO', '01')"),
               {Param{QStringLiteral("K"), controle}, Param{QStringLiteral("N"), cte.numero.rightJustified(9, u'0')},
                Param{QStringLiteral("P"), cnpj}, Param{QStringLiteral("V"), f.valor}, Param{QStringLiteral("D"), agora, FieldType::DateTime},
                Param{QStringLiteral("X"), collection::server::xmlDoCTeDaDemo(cte)},
                Param{QStringLiteral("Chave"), collection::server::chaveDoCTeDaDemo(cte)}});
        // Ties the bill to its invoice by the full keys of both; chave supplies the invoice's
        // three parts.
        c.exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                              "values ('01', :K, :E, :F, :S, 'FATURADO')"),
               chave + Params{Param{QStringLiteral("K"), controle}});
    }
}

// Also runs on databases already seeded: only the invoices are skipped as a block, while the menu
// row, mail settings and account are looked at again at each run.
void semeiaTransferenciaDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    // The handle has to live as long as c, which is only a reference into it.
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (!db::isDemoDatabase(c))
        return;
    // The invoices, their ledger postings and the bills must be committed together, because the
    // bills alone later tell that the whole set exists.
    db::Transaction tx(c);
    // The form named here is one of those whose menu right opens the remittance methods, so the
    // row serves access as well as navigation.
    registers::server::SemeiaMenuDoModulo(
        c, "Financeiro", {{"0433", "0400", "Transferência de Movimento para Bancos", "001.033", "Form_RemessaBanco"}});
    // the demo branch mails through a server on this machine, as the other demo senders do
    c.exec(QStringLiteral("Update FILIAL set Smtp='127.0.0.1', Porta=25, ExigeConexaoSegura='NAO' where Filial='01' and "
                          "Coalesce(Smtp, '')=''"));
    // Coalesce treats null and empty alike, so a subject someone has already typed is kept.
    c.exec(QStringLiteral("Update FILIAL set Assunto=:A where Filial='01' and Coalesce(Assunto, '')=''"),
           {Param{QStringLiteral("A"), QStringLiteral("Remessa e XML do CT-e")}});
    contaDaFactoringDaDemo(c);
    faturasDaFactoringDaDemo(c);
    tx.commit();
}

} // namespace

// Has to run after the billing demo: the payer is taken from an existing invoice, and without one
// no factoring invoice is written.
CV_SERVER_MODULE(zz_collection_demo_transferencia, semeiaTransferenciaDaDemo)
