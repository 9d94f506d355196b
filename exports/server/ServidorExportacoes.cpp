// The exports' part of the application server: their menu rows, and on the demo database the
// Fortes settings of branches 01 and 02 with a month of branch 01's bills for the accounting
// files (printed, cancelled, awaiting print; one to three invoices each), whose payers include
// two clients without a code, a CPF client and a city without its IBGE code; the branches'
// company codes and two outgoing invoices for the ".FML" files. The bills are
// dated in the 30 days up to the seeding, by the server's clock, so the screens' default
// periods find them.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "invoices/server/ServidorLancamento.h"
#include "registers/server/MenuDoModulo.h"
#include "registers/server/ServidorClientes.h"

#include <QRegularExpression>
#include <tuple>
#include "exports/Instalacao.h"

namespace {

using namespace cv;
using data::FieldType;
using data::Param;

// Binds a text value under a Latin-1 name with the String type stated, so an empty text such as a
// blank Cep still goes to the database as a string. Numbers below are bound without a type, and
// moments with FieldType::DateTime.
Param textoDaSemente(const char *nome, const QString &v) { return Param{QString::fromLatin1(nome), v, FieldType::String}; }

// One client to insert, its texts plain Latin-1 literals. comCodigo does not go into the row: it
// only decides whether semeiaClientes hands the Cnpj to the code counter afterwards.
struct ClienteDaDemo {
    const char *cnpj, *razao, *inscricao, *endereco, *numero, *bairro, *cidade, *uf, *cep, *regime;
    // False leaves the client without a code, the case of the first two rows.
    bool comCodigo;
};
// The position of a row is its identity: the bills, the outgoing invoices and the insurers' bills
// all pick clients by index, so new rows belong at the end. Row 0 is also the mark by which
// registraExportacoes knows that clients and bills were seeded, and the sender that gets its own
// insurance.
const ClienteDaDemo clientesDaDemo[] = {
    {"61.205.001/0001-67", "XAVANTE EXPORTADORA DE GRAOS LTDA", "111.222.333.444", "RUA DAS CONTAS", "120", "CENTRO", "SAO PAULO",
     "SP", "01010-000", "LUCRO PRESUMIDO", false},
    {"61.205.002/0001-01", "YPIRANGA AUTOPECAS LTDA", "ISENTO", "AVENIDA DO COMERCIO", "S/N", "VILA NOVA", "CAMPINAS", "SP",
     "13010-000", "SIMPLES NACIONAL", false},
    {"205.001.001-01", "WALDEMAR QUINTINO SOUZA", "ISENTO", "RUA DO SITIO", "45", "ZONA RURAL", "SANTOS", "SP", "11010-000", "", true},
    {"61.205.004/0001-09", "UIRAPURU ARMAZENS GERAIS LTDA", "555.666.777.888", "ESTRADA DO DISTRITO", "7", "DISTRITO",
     "DISTRITO DEMONSTRACAO", "MS", "", "LUCRO REAL", true},
};

// One bill to insert. pagador, remetente and destinatario are indexes into clientesDaDemo and must
// stay within its four rows, as nothing checks them.
struct ConhecimentoDaDemo {
    // Days taken off the server's date to get the issue date; 0 is the day of the seeding itself.
    int diasAntes;
    int pagador, remetente, destinatario;
    const char *situacao;
    double frete, aliquota;
    // How many invoices the bill is split into. It must be at least 1, because the bill's invoice
    // value is divided by it.
    int notas;
    const char *entrega;   // delivery place's city code; empty: the district without IBGE code
};
// Order counts here too: semeiaConhecimentos numbers the rows from 1, builds the bill number from
// that position and gives the second and third rows extra data. A row put in front of them would
// move the consignee, the redispatch carrier and the tax note to other bills.
const ConhecimentoDaDemo conhecimentosDaDemo[] = {
    {20, 0, 0, 1, "DOCUMENTO IMPRESSO", 1500.00, 12, 2, "000002"},
    {15, 1, 0, 1, "DOCUMENTO IMPRESSO", 850.40, 12, 1, "000001"},
    {10, 2, 2, 0, "DOCUMENTO IMPRESSO", 320.75, 7, 3, "000003"},
    {7, 3, 3, 0, "CANCELADO", 410.00, 12, 1, "000001"},
    // today's, so the screens' default period (today) finds a file with both uncoded clients
    {0, 3, 0, 1, "DOCUMENTO IMPRESSO", 1220.10, 12, 1, ""},
    {1, 0, 0, 1, "AGUARDANDO IMPRESSAO", 999.99, 12, 2, "000002"},
};

// Returns the code of the demo district, creating the city on the first call. Later calls find it
// by name and state, so both registraExportacoes and semeiaConhecimentos can call it and get the
// same code.
QString cidadeSemIbge(db::Connection &c)
{
    // a district the city register took without its IBGE code, numbered as the register numbers cities
    QString semIbge = c.scalar(QStringLiteral("Select CodigoDaCidade from CIDADE where Cidade='DISTRITO DEMONSTRACAO' and Uf='MS'"))
                          .toString();
    if (semIbge.isEmpty()) {
        // CIDADE's codes are texts of six characters, so the free number is padded with zeros: 57
        // becomes "000057".
        semIbge = QStringLiteral("%1").arg(db::nextFreeNumber(c, QStringLiteral("CodigoDaCidade"), {QStringLiteral("CIDADE"),
                                                                                                   QStringLiteral("CodigoDaCidade"), 6}),
                                           6, 10, QLatin1Char('0'));
        // CodigoIBGE is not among the columns, and that omission is the case this city exists for.
        c.exec(QStringLiteral("Insert into CIDADE (CodigoDaCidade, Uf, Cidade, TipoDeLocalidade, SituacaoDaLocalidade, CapitalInterior) "
                              "values (:C, 'MS', 'DISTRITO DEMONSTRACAO', 'DISTRITO', 'C', 'INTERIOR')"),
               {textoDaSemente("C", semIbge)});
    }
    return semIbge;
}

// Inserts the clients and their phone, then gives codes to the marked ones. Both inserts test for
// an existing row first, so a client already registered under the same Cnpj keeps its own data.
void semeiaClientes(db::Connection &c)
{
    // Collected during the loop and used after it, so the codes are given in one call once every
    // client row exists.
    QStringList comCodigo;
    for (const ClienteDaDemo &k : clientesDaDemo) {
        // An insert from a select without a table: it yields one row when the Cnpj is absent and
        // none otherwise. The trade name is the company name cut to 30 characters.
        c.exec(QStringLiteral("Insert into CLIENTE (Cnpj, Filial, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, "
                              "Bairro, Cidade, Uf, Cep, RegimeDeApuracao, TipoDeCadastro) Select :Cnpj, '01', :Inscricao, :Fantasia, :Razao, 'RUA', "
                              ":Endereco, :Numero, :Bairro, :Cidade, :Uf, :Cep, :Regime, 'CLIENTE' where not exists "
                              "(Select 1 from CLIENTE where Cnpj=:Cnpj)"),
               {textoDaSemente("Cnpj", QLatin1String(k.cnpj)), textoDaSemente("Inscricao", QLatin1String(k.inscricao)),
                textoDaSemente("Fantasia", QString::fromLatin1(k.razao).left(30)), textoDaSemente("Razao", QLatin1String(k.razao)),
                textoDaSemente("Endereco", QLatin1String(k.endereco)), textoDaSemente("Numero", QLatin1String(k.numero)),
                textoDaSemente("Bairro", QLatin1String(k.bairro)), textoDaSemente("Cidade", QLatin1String(k.cidade)),
                textoDaSemente("Uf", QLatin1String(k.uf)), textoDaSemente("Cep", QLatin1String(k.cep)),
                textoDaSemente("Regime", QLatin1String(k.regime))});
        // Tested apart from the client, by Cnpj and contact type, so a client that was already
        // there without a commercial phone still gets one.
        c.exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Select :Cnpj, 'TELEFONE COMERCIAL', "
                              "'(11) 3205-0000' where not exists (Select 1 from CLIENTECONTATO where Cnpj=:Cnpj and "
                              "TipoDeContato='TELEFONE COMERCIAL')"),
               {textoDaSemente("Cnpj", QLatin1String(k.cnpj))});
        // True for rows 2 and 3 of clientesDaDemo; the two exporter and auto-parts clients before
        // them stay uncoded.
        if (k.comCodigo)
            comCodigo << QLatin1String(k.cnpj);
    }
    // the coded ones from the counter, as the exports give them; two are left for the screens
    registers::server::AtribuiCodigosDeClientes(c, comCodigo);
}

// Inserts the six bills with their invoices and side rows. It has no test for earlier bills and
// would take new control numbers on each call, so the caller must run it once, after
// semeiaClientes, whose Cnpjs the bills carry.
void semeiaConhecimentos(db::Connection &c, const QDateTime &agora)
{
    // The caller has already created the district, so this normally just reads its code back
    // within the same transaction.
    const QString semIbge = cidadeSemIbge(c);
    int n = 0;
    for (const ConhecimentoDaDemo &b : conhecimentosDaDemo) {
        // Counted before use, so the first bill is 1; the number, the volumes and the special
        // cases below all depend on it.
        ++n;
        // Asked for anew for each bill, because the control number together with the branch ties
        // the invoices, the note and the billing row to their bill.
        const QString controle = invoices::server::proximoControleDoConhecimento(c, QStringLiteral("01"));
        // Two padded digits after a fixed prefix give eight characters: the third bill is
        // "00205003". The width holds up to 99 bills.
        const QString numero = QStringLiteral("002050%1").arg(n, 2, 10, QLatin1Char('0'));
        // The hour is fixed at ten, so only the date follows the server's clock; the bill of 0
        // days carries today's date whatever the time of the start.
        const QDateTime emissao(agora.date().addDays(-b.diasAntes), QTime(10, 0));
        // The tax on the whole freight, not rounded here: 1500.00 at 12 gives 180, and 320.75 at 7
        // gives 22.4525.
        const double icms = b.frete * b.aliquota / 100.0;
        // Turns a row index of clientesDaDemo into the Cnpj that the bill's party columns hold.
        const auto cnpj = [](int i) { return QString::fromLatin1(clientesDaDemo[i].cnpj); };
        // Named values are reused: the freight is both total and tax base, and one moment is both
        // issue and registration date. The invoice value is twenty times the freight, 30000 for
        // the first bill. An empty delivery place is replaced by the district's code, which
        // happens for today's bill.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                              "Volumes, Peso, ValorDaNota, FreteTotal, FreteBaseDeCalculo, FreteAliquotaIcms, FreteIcms, ClasseCfop, "
                              "Cfop, LocalDeColeta, LocalDeEntrega, DataDeEmissao, DataDeCadastro, SituacaoDaImpressaoDoCtrc, AIDF, Empresa) values "
                              "('01', :K, '01', '01', '02', 'UNI', :N, :Rem, :Des, :Pag, 'CIF', :Vol, 120, :Nota, :Frete, :Frete, "
                              ":Aliq, :Icms, '5', '5353', '000001', :Entrega, :D, :D, :Sit, '', '01')"),
               {textoDaSemente("K", controle), textoDaSemente("N", numero), textoDaSemente("Rem", cnpj(b.remetente)),
                textoDaSemente("Des", cnpj(b.destinatario)), textoDaSemente("Pag", cnpj(b.pagador)), Param{QStringLiteral("Vol"), 2 + n},
                Param{QStringLiteral("Nota"), b.frete * 20}, Param{QStringLiteral("Frete"), b.frete}, Param{QStringLiteral("Aliq"), b.aliquota},
                Param{QStringLiteral("Icms"), icms}, textoDaSemente("Entrega", *b.entrega ? QString::fromLatin1(b.entrega) : semIbge),
                Param{QStringLiteral("D"), emissao, FieldType::DateTime}, textoDaSemente("Sit", QLatin1String(b.situacao))});
        // waiting for their invoice, as every bill the entry stores
        if (QLatin1String(b.situacao) != QLatin1String("CANCELADO")) {
            // Five of the six bills get here, the one awaiting print included; the cancelled one
            // must not be offered for invoicing.
            c.exec(QStringLiteral("Insert into ConhecimentoAFaturar (FilialLancamento, Controle) values ('01', :K)"),
                   {textoDaSemente("K", controle)});
        }
        // the SPED-structured files' parties beyond the three: a redispatch carrier and a consignee
        if (n == 3)
            c.exec(QStringLiteral("Update CONHECIMENTO set CnpjRedespacho=:R where FilialLancamento='01' and Controle=:K"),
                   {textoDaSemente("R", cnpj(1)), textoDaSemente("K", controle)});
        // The consignee is row 3 and the carrier above is row 1, in both cases a client that is
        // not yet payer, sender or recipient of that bill, so the extra party really adds one to
        // the files.
        if (n == 2)
            c.exec(QStringLiteral("Update CONHECIMENTO set CnpjConsignatario=:R where FilialLancamento='01' and Controle=:K"),
                   {textoDaSemente("R", cnpj(3)), textoDaSemente("K", controle)});
        // the accounting files' case of a bill the Contmatic file declares as tax substitution
        if (n == 3)
            c.exec(QStringLiteral("Insert into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) values ('01', :K, '001', "
                                  "'ICMS RECOLHIDO POR SUBST TRIBUTARIA')"),
                   {textoDaSemente("K", controle)});
        // Splits the bill's invoice value evenly, so the parts add up to it apart from
        // floating-point remainders: the third bill's 6415 becomes three of about 2138.33. The
        // number joins bill and position, so its second invoice is "00000302" and no two bills
        // share one.
        for (int i = 1; i <= b.notas; ++i)
            c.exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                  "Volumes, Peso, ValorDaNota) values ('01', :K, :Rem, :Nf, '1', '01', 1, 40, :V)"),
                   {textoDaSemente("K", controle), textoDaSemente("Rem", cnpj(b.remetente)),
                    textoDaSemente("Nf", QStringLiteral("00%1%2").arg(n, 4, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0'))),
                    Param{QStringLiteral("V"), b.frete * 20 / b.notas}});
    }
}

// Two outgoing invoices of the series the accounting files read: today's printed one with two
// products on two CFOP rows and the client's invoices behind it, and a cancelled one to another
// state three days before.
void semeiaNotasDeSaida(db::Connection &c, const QDateTime &agora)
{
    // The codes are the ones the invoice items below refer to, so the products go in first.
    // Existing products of branch 01 with these codes are left as they are.
    for (const auto &[codigo, descricao] : {std::pair{"FML01", "PAPELAO ONDULADO EM CAIXAS"}, std::pair{"FML02", "FITA ADESIVA LARGA"}})
        c.exec(QStringLiteral("Insert into PRODUTO (Filial, CodigoDoProduto, Descricao, UltimaAtualizacao) Select '01', :C, :D, :U "
                              "where not exists (Select 1 from PRODUTO where Filial='01' and CodigoDoProduto=:C)"),
               {textoDaSemente("C", QLatin1String(codigo)), textoDaSemente("D", QLatin1String(descricao)),
                Param{QStringLiteral("U"), QDateTime(agora.date().addDays(-40), QTime(0, 0)), FieldType::DateTime}});
    // A local row for one outgoing invoice; destinatario is again an index into clientesDaDemo.
    struct Nota {
        const char *controle, *numero, *situacao;
        int destinatario, diasAntes;
    };
    // The control numbers are fixed instead of drawn from a counter, because registraExportacoes
    // looks for the first one to learn whether this function has run. Change it in both places or
    // the invoices are inserted again.
    const Nota notas[] = {{"000000870101", "008701", "NOTA FISCAL IMPRESSA", 1, 0}, {"000000870102", "008702", "CANCELADA", 3, 3}};
    for (const Nota &n : notas) {
        const Param k = textoDaSemente("K", QLatin1String(n.controle));
        // Client and sender are the same party, row 0 of clientesDaDemo, through one bound value;
        // only the recipient, number, date and situation differ between the two invoices.
        c.exec(QStringLiteral("Insert into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Emissao, "
                              "Cliente, Remetente, Destinatario, Situacao, CifFob, Placa, Volumes, Especie, PesoBruto, PesoLiquido, "
                              "AliquotaDeIcms, ValorDoFrete, FreteSeguro) values ('01', :K, '01', 'ENTREGA', :N, :E, :Rem, :Rem, :Des, :S, "
                              "'CIF', 'DMO1234', 4, 'CAIXA', 120.5, 110, 12, 150, 3.5)"),
               {k, textoDaSemente("N", QLatin1String(n.numero)),
                Param{QStringLiteral("E"), QDateTime(agora.date().addDays(-n.diasAntes), QTime(9, 0)), FieldType::DateTime},
                textoDaSemente("Rem", QLatin1String(clientesDaDemo[0].cnpj)), textoDaSemente("Des", QLatin1String(clientesDaDemo[n.destinatario].cnpj)),
                textoDaSemente("S", QLatin1String(n.situacao))});
        // The day count doubles as the sign of the printed invoice. Giving that invoice another
        // day would also turn it into the short form: one item, one CFOP row of class 6 and no
        // client's invoice behind it.
        const bool impressa = n.diasAntes == 0;
        const struct {
            const char *sequencia, *produto, *unidade;
            double quantidade, unitario;
        } itens[] = {{"001", "FML01", "UN", 10, 25.5}, {"002", "FML02", "CX", 2, 100}};
        // The printed invoice takes both items, the cancelled one just the first.
        for (int i = 0; i < (impressa ? 2 : 1); ++i) {
            // 10 at 25.5 gives 255 with 30.60 of tax at 12 percent, and 2 at 100 gives 200 with
            // 24, so the printed invoice's items total 455.
            const double total = itens[i].quantidade * itens[i].unitario;
            c.exec(QStringLiteral("Insert into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, "
                                  "ValorUnitario, TotalDoItem, AliquotaDeIcms, Icms, Unidade) values ('01', :K, :S, :P, :Q, :V, :T, 12, :I, :U)"),
                   {k, textoDaSemente("S", QLatin1String(itens[i].sequencia)), textoDaSemente("P", QLatin1String(itens[i].produto)),
                    Param{QStringLiteral("Q"), itens[i].quantidade}, Param{QStringLiteral("V"), itens[i].unitario}, Param{QStringLiteral("T"), total},
                    Param{QStringLiteral("I"), total * 0.12}, textoDaSemente("U", QLatin1String(itens[i].unidade))});
        }
        // Class and code together give 5102 and 5949 for the recipient in the same state, and 6102
        // for the one in another state. The list type is spelled out on both sides because bare
        // braces cannot stand in a conditional expression.
        for (const char *cfop : impressa ? std::initializer_list<const char *>{"102", "949"} : std::initializer_list<const char *>{"102"})
            c.exec(QStringLiteral("Insert into NOTAFISCALDESAIDACFOP (FilialLancamento, Controle, TipoDeOperacao, ClasseCfop, Cfop) "
                                  "values ('01', :K, 'SAIDA', :Cl, :Cf)"),
                   {k, textoDaSemente("Cl", impressa ? QStringLiteral("5") : QStringLiteral("6")), textoDaSemente("Cf", QLatin1String(cfop))});
        // The client's invoice matches the first item, ten units of FML01, and is dated an hour
        // before the outgoing one. Its value is its own 10 at 100, not the outgoing price.
        if (impressa)
            c.exec(QStringLiteral("Insert into NotaFiscalDeSaidaNfEntrada (FilialLancamento, Controle, Sequencia, Filial, SerieDaNotaFiscal, "
                                  "NotaFiscal, Emissao, CodigoDoProduto, Quantidade, Unidade, ValorUnitario, ValorDaNota) values ('01', :K, "
                                  "'001', '01', '1', '45021', :E, 'FML01', 10, 'UN', 100, 1000)"),
                   {k, Param{QStringLiteral("E"), QDateTime(agora.date(), QTime(8, 0)), FieldType::DateTime}});
    }
}

// The insurers' demo: a trip of branch 01 five days ago with two manifests of series "VIA"; on the
// first, two printed bills of a sender with its own insurance (one invoice above SulAmérica's
// limit, one equal to it among three invoices, the recipients in the branch's city and in another),
// on the second a bill of a sender without it. Numbered apart from the other demo documents.
void semeiaSeguroDaDemo(db::Connection &c, const QDateTime &agora)
{
    // The trip stands for the whole insurers' seed: when it exists nothing below runs, neither the
    // client's insurance nor the route rates. This works because the caller commits the trip and
    // the rest together.
    if (!c.scalar(QStringLiteral("Select 1 from VIAGEM where Filial='01' and NumeroDaViagem='00007601'")).isNull())
        return;
    // Used as sender of the first two bills and kept out of the search for a recipient below.
    const QString segurado = QLatin1String(clientesDaDemo[0].cnpj);
    // The three columns are written together and only while the insurance field is null or blank,
    // so a choice already made for this client is kept.
    c.exec(QStringLiteral("Update CLIENTE set SeguroProprio='SIM', TipoDeProduto='GRAOS', Embalagem='SACARIA' where Cnpj=:C and "
                          "Coalesce(SeguroProprio, '')=''"),
           {textoDaSemente("C", segurado)});
    // a recipient in the branch's own city for the capital's sum
    QString daCapital = c.scalar(QStringLiteral("Select Min(Cnpj) from CLIENTE where Cidade=(Select Cidade from FILIAL where Filial='01') "
                                                "and Cnpj<>:C"),
                                 {textoDaSemente("C", segurado)})
                            .toString();
    // Min over no rows gives null, which reads as an empty text. The sender then becomes its own
    // recipient, so the second bill still has one.
    if (daCapital.isEmpty())
        daCapital = segurado;
    // One moment shared by the trip, its manifests and the bills, so they fall in the same period.
    const QDateTime emissao(agora.date().addDays(-5), QTime(9, 0));
    // The same text "00007601" is also the number of the first manifest and of the first bill
    // below; the columns keep the three apart.
    c.exec(QStringLiteral("Insert into VIAGEM (Filial, NumeroDaViagem, Placa, Emissao, DataSaida, Situacao) values "
                          "('01', '00007601', 'DEM-7601', :E, :E, 'VIAGEM LIBERADA')"),
           {Param{QStringLiteral("E"), emissao, FieldType::DateTime}});
    for (const auto &[m, cidade, uf] : {std::tuple{"00007601", "CAMPINAS", "SP"}, std::tuple{"00007602", "RIO DE JANEIRO", "RJ"}})
        c.exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, CidadeDestino, UfDestino, "
                              "Situacao, Emissao) values ('01', '00007601', 'VIA', :M, '02', :Cidade, :Uf, 'MANIFESTO LIBERADO', :E)"),
               {textoDaSemente("M", QLatin1String(m)), textoDaSemente("Cidade", QLatin1String(cidade)), textoDaSemente("Uf", QLatin1String(uf)),
                Param{QStringLiteral("E"), emissao, FieldType::DateTime}});
    // the insurance report's rates of both routes
    for (const auto &[uf, acidente, roubo] : {std::tuple{"SP", 0.03, 0.05}, std::tuple{"RJ", 0.04, 0.12}}) {
        // Makes sure the route exists before its insurance rates are set, since the update that
        // follows changes nothing on a missing row.
        c.exec(QStringLiteral("Insert into ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) Select 'SP', :U, 12, 12 "
                              "where not exists (Select 1 from ICMS where UFOrigem='SP' and UFDestino=:U)"),
               {textoDaSemente("U", QLatin1String(uf))});
        // Both rates must still be null; a route with either one filled in keeps what it has.
        c.exec(QStringLiteral("Update ICMS set AliquotaAcidente=:A, AliquotaRoubo=:R where UFOrigem='SP' and UFDestino=:U and "
                              "AliquotaAcidente is null and AliquotaRoubo is null"),
               {Param{QStringLiteral("A"), acidente}, Param{QStringLiteral("R"), roubo}, textoDaSemente("U", QLatin1String(uf))});
    }
    // One insured bill. The parties are QString and not indexes, because one recipient is found by
    // a query at run time.
    struct Segurado {
        const char *numero, *manifesto;
        QString remetente, destinatario;
        const char *entrega;
        // The values of the bill's invoices; their sum becomes the bill's value, so there is no
        // second figure to keep in step.
        QList<double> notas;
    };
    // The bills add up to 190000, 103700.50 and 8000. The first two travel on manifest "00007601"
    // and the last on "00007602"; a manifest named here must be one of the two inserted above.
    const Segurado conhecimentos[] = {
        {"00007601", "00007601", segurado, QLatin1String(clientesDaDemo[1].cnpj), "000002", {40000, 150000}},
        {"00007602", "00007601", segurado, daCapital, "000001", {100000, 2500, 1200.5}},
        {"00007603", "00007602", QLatin1String(clientesDaDemo[1].cnpj), QLatin1String(clientesDaDemo[2].cnpj), "000003", {8000}},
    };
    for (const Segurado &b : conhecimentos) {
        // Four zeros and the eight-digit bill number give a fixed twelve-digit control,
        // "000000007601" for the first bill, without drawing on the counter that
        // semeiaConhecimentos uses.
        const QString controle = QStringLiteral("0000") + QLatin1String(b.numero);
        double valor = 0;
        for (double v : b.notas)
            valor += v;
        // The sender also pays, through the same bound value. Freight is 800 on every bill with 96
        // of tax at 12, so the bills differ in their parties, delivery place and invoice value.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Volumes, "
                              "Peso, ValorDaNota, FreteTotal, FreteBaseDeCalculo, FreteAliquotaIcms, FreteIcms, ClasseCfop, Cfop, LocalDeColeta, "
                              "LocalDeEntrega, PlacaDoVeiculo, DataDeEmissao, DataDeCadastro, SituacaoDaImpressaoDoCtrc, AIDF) values ('01', :K, "
                              "'01', '01', '01', '02', 'UNI', :N, :Rem, :Des, :Rem, 'CIF', 4, 500, :V, 800, 800, 12, 96, '5', '353', '000001', "
                              ":Entrega, 'DEM-7601', :D, :D, 'DOCUMENTO IMPRESSO', '')"),
               {textoDaSemente("K", controle), textoDaSemente("N", QLatin1String(b.numero)), textoDaSemente("Rem", b.remetente),
                textoDaSemente("Des", b.destinatario), Param{QStringLiteral("V"), valor}, textoDaSemente("Entrega", QLatin1String(b.entrega)),
                Param{QStringLiteral("D"), emissao, FieldType::DateTime}});
        // Restarts for each bill and is raised while the number is built: the second invoice of
        // bill "00007602" is "00760202", clear of the "0000..." numbers of semeiaConhecimentos.
        int i = 0;
        for (double v : b.notas)
            c.exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                  "Volumes, Peso, ValorDaNota) values ('01', :K, :Rem, :Nf, '1', '01', 1, 100, :V)"),
                   {textoDaSemente("K", controle), textoDaSemente("Rem", b.remetente),
                    textoDaSemente("Nf", QStringLiteral("00%1%2").arg(QLatin1String(b.numero).right(4)).arg(++i, 2, 10, QLatin1Char('0'))),
                    Param{QStringLiteral("V"), v}});
        // waiting for their invoice, as the entry stores every bill (billing's seed gives it to a later start otherwise)
        c.exec(QStringLiteral("Insert into ConhecimentoAFaturar (FilialLancamento, Controle) values ('01', :K)"), {textoDaSemente("K", controle)});
        // Puts the bill on its manifest. Number and value are repeated from the bill, so they must
        // come from the same variables as in the insert above.
        c.exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle, "
                              "Conhecimento, FilialDestino, ValorDaNota) values ('01', '00007601', 'VIA', :M, '01', :K, :N, '02', :V)"),
               {textoDaSemente("M", QLatin1String(b.manifesto)), textoDaSemente("K", controle), textoDaSemente("N", QLatin1String(b.numero)),
                Param{QStringLiteral("V"), valor}});
    }
}

// Runs in two stages: the menu rows on every database, then the demo data on a demo one. Every
// demo step either fills blank fields or looks for a mark row first, so a later start does not
// repeat it.
void registraExportacoes(appserver::Server &server, appserver::DbService *database)
{
    // A server without a database has nothing to seed.
    if (!database)
        return;
    // Holds the connection until the function returns; c refers into it, so it has to outlive both
    // transactions and every call given c.
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    {
        // The inner block ends this transaction object before the demo's is opened on the same
        // connection. In the rows, the second number is the parent's: 2051 to 2053 hang under
        // 2050, which opens no form. The last text is the right that opens the screen, such as
        // Form_ContabilProSoft, and must match the screen's own.
        db::Transaction menu(c);
        // under the accounting module's tree, beside its other integrations
        registers::server::SemeiaMenuDoModulo(c, "Contabil", {
            {"2050", "0600", "Integração Sistema Fortes", "001.205", ""},
            {"2051", "2050", "Integração Sistema Fortes Versão 82", "001.205.001", "Form_ContabilFortes70"},
            {"2052", "2050", "Integração Sistema Fortes Versão 55", "001.205.002", "Form_ContabilFortes55"},
            {"2053", "2050", "Integração Sistema Fortes Versão 36", "001.205.003", "Form_ContabilFortes"},
            {"2825", "0600", "Integração Contabilidade ContMaster (Versão 9.2f))", "001.287", "Form_ContiMasterVersaoHum"},
            {"2826", "0600", "Integração Contabilidade ProSoft", "001.288", "Form_ContabilProSoft"},
            {"2827", "0600", "Integração Contabilidade ProSoft 2", "001.289", "Form_ContabilProSoft2"},
            {"2828", "0600", "Integração Contabilidade (CONTMATIC) Versão 1.0", "001.290", "Form_ImportarCTRCLonverde"},
            {"2829", "0600", "Integração Contabilidade (CONTMATIC) - Versão 2", "001.291", "Form_ImportarContimatic2"},
            {"2830", "0600", "Integração Contabilidade CucaWin", "001.292", "Form_ContabilCucaWin"},
            {"2831", "0600", "Integração Contabilidade Folhamatic", "001.293", "Form_ContabilFolhamatic"},
            {"2832", "0600", "Integração Contabilidade CucaWin 2009 B.1", "001.294", "Form_ContabilCucaWin2009"},
            {"2833", "0600", "Integração Contabilidade (FOLHAMATIC) ", "001.295", "Form_ImportarFolhamatic"},
            {"2834", "0600", "Geração Arquivo Exportação Sped", "001.296", "Form_Sped"},
            {"2835", "0600", "Geração Arquivo Exportação G5", "001.297", "Form_SpedPhoenix"},
            {"2836", "0600", "Integração Contabilidade - Contrato De Frete", "001.298", "Form_ContabilidadeCFV"},
            {"2837", "0600", "Porvendil - Arquivos de Cadastros", "001.299", "Form_ContabCliente"},
            {"2838", "0600", "Porvendil - Arquivo de Clientes", "001.300", "Form_ContabilCliente"},
            {"2839", "0600", "Porvendil - Conhecimentos e Clientes", "001.301", "Form_Contabilidade"},
            // the cargo insurers' declarations
            {"2960", "0600", "Arquivo para Seguro (SulAmérica Seguros)", "001.360", "Form_SeguroSulamerica"},
            {"2961", "0600", "Arquivo para Seguradora Allianz", "001.361", "Form_SeguroAllianz"},
            {"2962", "0600", "Arquivo para Seguradora Mapfre", "001.362", "Form_SeguroMapfre"},
            {"2963", "0600", "Arquivo para Seguradora Porto Seguro", "001.363", "Form_PortoSeguro"},
            {"2964", "0600", "Arquivo para Seguradora Porto Seguro (Novo)", "001.364", "Form_PortoSeguroNovo"},
            // the menu's description holds 50 characters: the caption is the screen's
            {"2965", "0600", "Averbação Eletrônica AT&M", "001.365", "Form_AverbacaoATM"},
            {"2966", "0600", "Transferência de (RE) para Porto Seguro", "001.366", "Form_VastrelPortoSeguro"},
            {"2967", "0600", "Planilha Excel -> Seguradora Itaú Seguros", "001.367", "Form_ItauSeguros"},
            {"2968", "0600", "Seguradora Itaú Seguros (CITNET)", "001.368", "Form_ItauCITNET"},
            {"2969", "0600", "Relatório de Manifestos para Seguro", "001.369", "Form_RelatorioDeSeguro"},
        });
        // Committed before the demo test, as the function returns there on other databases and
        // their menu must be stored too.
        menu.commit();
    }
    // Everything below writes invented data or settings and must stay behind this test.
    if (!db::isDemoDatabase(c))
        return;
    // One transaction for all the demo data. Each group is recognised later by a single row, so
    // that row must never be stored without the rest of its group.
    db::Transaction tx(c);
    // The blank test looks at the establishment alone; a branch that has one keeps its series too,
    // even an empty one.
    c.exec(QStringLiteral("Update FILIAL set EstabelecimentoFortes='0001', SerieFortes='U' where Filial='01' and "
                          "Coalesce(EstabelecimentoFortes, '')=''"));
    c.exec(QStringLiteral("Update FILIAL set EstabelecimentoFortes='0002', SerieFortes='U' where Filial='02' and "
                          "Coalesce(EstabelecimentoFortes, '')=''"));
    // the DIPAM codes of the demo's cities where the bills are picked up; the district stays without one
    for (const auto &[cidade, dipam] : {std::pair{"000001", "1100"}, std::pair{"000002", "1630"}, std::pair{"000003", "6080"}})
        c.exec(QStringLiteral("Update CIDADE set Dipam=:D where CodigoDaCidade=:C and Coalesce(Dipam, '')=''"),
               {textoDaSemente("D", QLatin1String(dipam)), textoDaSemente("C", QLatin1String(cidade))});
    // The first client stands for the clients and the bills alike, since the bills have no test of
    // their own.
    if (c.scalar(QStringLiteral("Select Count(*) from CLIENTE where Cnpj=:C"), {textoDaSemente("C", QLatin1String(clientesDaDemo[0].cnpj))}).toInt()
        == 0) {
        // The city goes first because the fourth client lives there; the code returned is not
        // needed here, as semeiaConhecimentos looks it up again.
        cidadeSemIbge(c);
        semeiaClientes(c);
        semeiaConhecimentos(c, server.clock().now());
    }
    // branch 01's rates and accountant for the SPED-structured files, and the installation's own
    // establishment: branch 01 itself
    c.exec(QStringLiteral("Update FILIAL set PIS=0.65, COFINS=3, NomeDoContabilista='ROSANGELA MACHADO CONTABIL', "
                          "CPFNomeDoContabilista='284.613.570-35', CRCNomeDoContabilista='1SP214433/O-8', TipoDeEnderecoContabilista='RUA', "
                          "EnderecoContabilista='DOS CONTADORES', NumeroContabilista='88', BairroContabilista='CENTRO', "
                          "CidadeContabilista='SAO PAULO', UfContabilista='SP', CepContabilista='01002-000', "
                          "TelefoneContabilista='(11) 3104-2200' where Filial='01' and Coalesce(NomeDoContabilista, '')=''"));
    // the branches' company codes in the accounting systems of the ".FML" files, after branch 01's other
    // settings: a table read without order then still lists 01 before 02
    c.exec(QStringLiteral("Update FILIAL set CodigoEmpresaFolhamatic='0001' where Filial='01' and Coalesce(CodigoEmpresaFolhamatic, '')=''"));
    c.exec(QStringLiteral("Update FILIAL set CodigoEmpresaFolhamatic='0002' where Filial='02' and Coalesce(CodigoEmpresaFolhamatic, '')=''"));
    // The values are read by position below, so the order of the columns matters. The left join
    // keeps a branch without a company, and Min reduces cities of the same name and state to one
    // code, or null if there is none.
    const auto filial = c.query(QStringLiteral("Select F.Cnpj, F.Uf, F.Inscricao, (Select Min(X.CodigoIBGE) from Cidade X where X.Cidade=F.Cidade "
                                               "and X.Uf=F.Uf), E.RazaoSocial from FILIAL F left join EMPRESA E on (E.Empresa=F.Empresa) "
                                               "where F.Filial='01'"));
    if (!filial.rows.isEmpty()) {
        const auto &f = filial.rows.first();
        // Null becomes an empty text, and the cuts made from it below are then empty as well.
        const QString ibge = f.value(3).toString();
        namespace k = exports::instalacao::chave;
        // Only the digits are kept, so "61.205.001/0001-67" would be stored as "61205001000167".
        db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(k::CnpjDoEstabelecimentoSped), f.value(0).toString().remove(QRegularExpression(QStringLiteral("\\D"))));
        db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(k::NomeDoEstabelecimentoSped), f.value(4).toString());
        db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(k::UfDoEstabelecimentoSped), f.value(1).toString());
        // A registration such as "ISENTO" has no digits and comes out empty.
        db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(k::InscricaoDoEstabelecimentoSped), f.value(2).toString().remove(QRegularExpression(QStringLiteral("\\D"))));
        // Skips the third and seventh characters, where the stored code has its separators:
        // "12.345.67" gives "1234567". The cut goes by position, so it relies on that
        // nine-character form.
        db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(k::MunicipioDoEstabelecimentoSped), ibge.mid(0, 2) + ibge.mid(3, 3) + ibge.mid(7, 2));
    }
    // Tested apart from the clients, so a demo database that already has those still receives the
    // invoices. It comes after them because the invoices carry their Cnpjs.
    if (c.scalar(QStringLiteral("Select Count(*) from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle='000000870101'")).toInt() == 0)
        semeiaNotasDeSaida(c, server.clock().now());
    // Called on every start, as it does its own test; it needs the clients in place, since it
    // updates the first and puts three of them on its bills.
    semeiaSeguroDaDemo(c, server.clock().now());
    // branch 01's policy with Itaú Seguros for the CITNET file
    c.exec(QStringLiteral("Update FILIAL set CiaSeguradoraItau='01', RamoDaApoliceItau='54', NumeroDaApoliceItau='7600123', "
                          "SubGrupoDaApolice='001' where Filial='01' and Coalesce(CiaSeguradoraItau, '')=''"));
    // Until here none of the demo data is stored.
    tx.commit();
}

} // namespace

// The function is local to this file, so this line is what makes it reachable for the server.
CV_SERVER_MODULE(zz_exports, registraExportacoes)
