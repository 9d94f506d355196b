// The loads' menu rows, and on the demo database what a dispatcher needs to build a load out of
// the box: the campaign stores' warehouse invoices with the chain's orders and their waiting
// bills, the stores' e-mail contacts, a partner carrier, a local bill to add by number, the
// branch's shipment-notice account on the demo mail server, a free list slot for BRA2E19, and the
// branch's two docks with the first day's slots, the invoices' product lines for the separation
// map; for the load map, one fleet vehicle free and BRA2E19 busy with a load at dock 1 today, an
// open load without vehicle, and a settled list of BRA2E19 whose current-account movement is in
// an RPA receipt.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/SementeDaDemo.h"
#include "appserver/db/Schema.h"
#include "freight/server/ContaDeEmail.h"
#include "loads/assembly/ArquivoRetorno.h"
#include "loads/docks/ServidorDocas.h"
#include "loads/server/ServidorCargas.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::loads::server {

namespace {

using data::Param;
using data::Params;

// Binds a named SQL parameter without stating a field type, which suits text, whole numbers and
// untyped nulls. Dates and decimals in this code are bound by building Param directly with a
// FieldType, or through the dt and fl helpers further down.
Param pd(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// One store invoice and the keys that tie it to its neighbours: controle is the invoice's key in
// branch 01, loja the recipient's CNPJ, conhecimento the key of a bill in branch 02, and pedido
// the key of the order inserted with it.
struct NotaDaLoja {
    const char *controle, *nota, *loja, *conhecimento, *pedido;
};

// Expects to run inside the caller's transaction and may run at every start: each step is guarded
// by insertIfMissing, by a select for an existing row, or by a condition in the update. Dates are
// counted from hoje, so the rows stay recent relative to the first run.
void semeiaCargasDaDemo(db::Connection &c, const QDate &hoje)
{
    // Table and column names go through s as plain strings, while values go through l as QVariant,
    // so that text can stand beside numbers and nulls in one value list. l reads UTF-8, which
    // keeps accented text intact.
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    const auto l = [](const char *t) { return QVariant(QString::fromUtf8(t)); };
    // the stores' group and their mailboxes for the shipment notice
    for (const char *loja : {"73.444.555/0001-04", "73.444.555/0002-87"}) {
        // Only a null group is filled, so a store that has already been put in another group keeps
        // it.
        c.exec(QStringLiteral("Update CLIENTE set Grupo='MAGAZINE' where Cnpj=:C and Grupo is null"), {pd("C", QLatin1String(loja))});
        // The contact type goes in before the contact that names it. The second store's pass finds
        // it already there.
        db::insertIfMissing(c, s("CLIENTECONTATOTIPODECONTATO"), {s("TipoDeContato")}, {s("TipoDeContato")}, {l("E-MAIL")});
        // The mailbox name comes from the branch digits of the CNPJ: in 73.444.555/0001-04 the
        // four characters from index 11 are 0001, which gives loja0001. The contact is part of the
        // key, so a store whose contact was edited gets the demo one again as a further row.
        db::insertIfMissing(c, s("CLIENTECONTATO"), {s("Cnpj"), s("TipoDeContato"), s("Contato")},
                            {s("Cnpj"), s("TipoDeContato"), s("Contato"), s("Nome")},
                            {l(loja), l("E-MAIL"),
                             QVariant(QStringLiteral("loja%1@magazine-demonstracao.com.br").arg(QLatin1String(loja).mid(11, 4))),
                             l("RECEBIMENTO")});
    }
    // The CNPJ alone is the key, so a client already registered under it keeps its name and city.
    db::insertIfMissing(c, s("CLIENTE"), {s("Cnpj")}, {s("Cnpj"), s("RazaoSocial"), s("Fantasia"), s("Cidade"), s("Uf")},
                        {l("45.321.098/0001-17"), l("PARCEIRA LOGISTICA DEMONSTRACAO LTDA"), l("PARCEIRO DEMONSTRACAO"),
                         l("SAO PAULO"), l("SP")});
    // the campaign stores' invoices in the warehouse, each on its chain order and waiting bill
    const NotaDaLoja notas[] = {{"000000009301", "00007301", "73.444.555/0001-04", "000000009106", "PZ0000000001"},
                                {"000000009302", "00007302", "73.444.555/0002-87", "000000009107", "PZ0000000002"}};
    // Yesterday at midnight, shared by the warehouse invoices and by the local bill further down.
    const QDateTime emissao(hoje.addDays(-1), QTime(0, 0));
    for (const NotaDaLoja &n : notas) {
        // The invoice stands for its whole set: when it is found, the order and both links are
        // skipped as well, and those inserts have no check of their own. This holds because the
        // rows are written in one transaction.
        if (!c.scalar(QStringLiteral("Select 1 from NotaFiscalDeEntrada where FilialLancamento='01' and Controle=:C"),
                      {pd("C", QLatin1String(n.controle))})
                 .isNull())
            continue;
        // Weight 35.5 and total 1250 are repeated in the order below, so a change here has to be
        // made there too. The volume is left out on purpose of this insert and is filled by the
        // update after the item lines.
        c.exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, NotaFiscal, SerieDaNotaFiscal, "
                              "SerieDaNota, Emissao, Cliente, Remetente, Destinatario, Situacao, SituacaoTransporte, "
                              "QuantidadeDeVolumes, PesoBruto, TotalDaNota) values ('01', :C, '01', :N, '1', '1', :E, "
                              "'61.234.567/0001-17', '61.234.567/0001-17', :D, 'ARMAZENADA', 'LIBERADO', 3, 35.5, 1250)"),
               {pd("C", QLatin1String(n.controle)), pd("N", QLatin1String(n.nota)),
                Param{QStringLiteral("E"), emissao, data::FieldType::DateTime}, pd("D", QLatin1String(n.loja))});
        // The order's visible number is the last six characters of its key: PZ0000000001 becomes
        // 000001. The goods leave on the day of the seed, one day after the invoice was issued.
        c.exec(QStringLiteral("Insert into Pedido (FilialLancamento, Controle, Filial, Pedido, TipoDePedido, SaidaDaMercadoria, "
                              "ValorDoPedido, Peso, Status, Situacao, Remetente, Destinatario) values ('01', :C, '01', :P, 'ZERVO', "
                              ":S, 1250, 35.5, 'ABERTO', 'ABERTO', '61.234.567/0001-17', :D)"),
               {pd("C", QLatin1String(n.pedido)), pd("P", QLatin1String(n.pedido).right(6)),
                Param{QStringLiteral("S"), QDateTime(hoje, QTime(0, 0)), data::FieldType::DateTime}, pd("D", QLatin1String(n.loja))});
        // Both keys belong to branch 01, so a single FilialLancamento serves the order and the
        // invoice.
        c.exec(QStringLiteral("Insert into PedidoNotaFiscalDeEntrada (FilialLancamento, ControlePedido, ControleNotaFiscal) values "
                              "('01', :P, :C)"),
               {pd("P", QLatin1String(n.pedido)), pd("C", QLatin1String(n.controle))});
        // The two sides sit in different branches: the invoice is in 01 and the bill in 02. The
        // bill itself is not inserted by this function, it is only referred to by its key.
        c.exec(QStringLiteral("Insert into NotaFiscalEntradaConhecimento (NfeFilialLancamento, NfeControle, CnhFilialLancamento, "
                              "CnhControle) values ('01', :C, '02', :K)"),
               {pd("C", QLatin1String(n.controle)), pd("K", QLatin1String(n.conhecimento))});
    }
    // what the warehouse picks for them: the screws by the box's DUN-14 and by the piece's EAN-13,
    // the kit by its EAN-13; their volume for the loading forecast
    struct ItemDaNota { const char *controle, *sequencia, *produto, *unidade, *ean, *dun; double quantidade, unidades, caixas; };
    // Each line carries either an EAN-13 or a DUN-14, and the nullptr one is stored as null.
    // Quantity is in the line's own unit: 2 CX of the first product are 200 units and 2 boxes,
    // while 50 PC of the same product are 50 units and 0 boxes.
    for (const ItemDaNota &i : {ItemDaNota{"000000009301", "001", "0000000001", "CX", nullptr, "17891234567892", 2, 200, 2},
                                ItemDaNota{"000000009301", "002", "0000000002", "UN", "7891234567901", nullptr, 10, 10, 0},
                                ItemDaNota{"000000009302", "001", "0000000001", "PC", "7891234567895", nullptr, 50, 50, 0}})
        db::insertIfMissing(c, s("NotaFiscalDeEntradaItem"), {s("FilialLancamento"), s("Controle"), s("Sequencia")},
                            {s("FilialLancamento"), s("Controle"), s("Sequencia"), s("CodigoDoProduto"), s("Unidade"), s("Quantidade"),
                             s("QuantidadeUnidade"), s("QuantidadeCaixa"), s("Ean13"), s("Dun14")},
                            {l("01"), l(i.controle), l(i.sequencia), l(i.produto), l(i.unidade), i.quantidade, i.unidades, i.caixas,
                             i.ean ? QVariant(QLatin1String(i.ean)) : QVariant(), i.dun ? QVariant(QLatin1String(i.dun)) : QVariant()});
    // Standing outside the invoice loop, this also reaches invoices inserted by an earlier run.
    // The null test makes it a one-time fill and keeps a volume that was entered later.
    c.exec(QStringLiteral("Update NotaFiscalDeEntrada set Cubagem=0.35, PesoCubado=58.45 where FilialLancamento='01' and "
                          "Controle in ('000000009301', '000000009302') and Cubagem is null"));
    // a local bill waiting for delivery, to add by its number
    if (c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento='01' and Controle='000000009401'")).isNull()) {
        // The bill's key, to which each insert below appends its own parameters. The bill, its two
        // invoices and its waiting row therefore cannot drift apart, and the test on the bill
        // guards all of them.
        const Params chave{pd("FilialLancamento", QStringLiteral("01")), pd("Controle", QStringLiteral("000000009401"))};
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                              "CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FreteValor, FreteTotal, Volumes, Usuario, "
                              "SituacaoDaImpressaoDoCtrc) values (:FilialLancamento, :Controle, '01', '01', '01', 'UNI', '00009401', "
                              ":E, :E, '61.234.567/0001-17', '73.444.555/0001-04', '61.234.567/0001-17', 'CIF', 12, 480, 35, 35, 2, "
                              "'MASTER', 'DOCUMENTO IMPRESSO')"),
               chave + Params{Param{QStringLiteral("E"), emissao, data::FieldType::DateTime}});
        // The two invoices add up to the bill: 2 times 1 volume is 2, 2 times weight 6 is 12, and
        // 2 times 240 is 480. Keep these sums equal when either side changes.
        for (const char *nota : {"00007401", "00007402"})
            c.exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                  "Servico, Volumes, Peso, ValorDaNota) values (:FilialLancamento, :Controle, '61.234.567/0001-17', "
                                  ":N, '1', '01', 1, 6, 240)"),
                   chave + Params{pd("N", QLatin1String(nota))});
        // Origin and destination are both 01, so the bill waits for delivery. The bills bound for
        // branch 02 in the routed trip's seed wait with AGUARDANDO EMBARQUE instead.
        c.exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, "
                              "Situacao) values ('01', :FilialLancamento, :Controle, '01', '01', 'AGUARDANDO ENTREGA')"),
               chave);
    }
    // awaiting its invoice like the demo's other printed bills
    db::insertIfMissing(c, s("CONHECIMENTOAFATURAR"), {s("FilialLancamento"), s("Controle")},
                        {s("FilialLancamento"), s("Controle"), s("CodigoDeBloqueio")}, {l("01"), l("000000009401"), l("001")});
    // the shipment notice leaves from the branch's own mailbox on the demo mail server
    if (!freight::server::leContaDeEmail(c, QStringLiteral("01"), QLatin1String(ContaDoAvisoDeEmbarque))) {
        // Reached only when the branch has no account for this purpose, so settings made by hand
        // are never overwritten. The host is the loopback address, so a mail server has to be
        // listening on the machine that sends the notices. No user or password is filled in.
        freight::server::ContaDeEmail conta;
        conta.EmailDeEnvio = QStringLiteral("expedicao@demonstracao.com.br");
        conta.Nome = QStringLiteral("TRANSPORTADORA DEMONSTRACAO");
        conta.ServidorSmtp = QStringLiteral("127.0.0.1");
        conta.Porta = 25;
        conta.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(c, QStringLiteral("01"), QLatin1String(ContaDoAvisoDeEmbarque), conta);
    }
    // the branch's two loading docks, which the agenda and the loads name
    struct DocaDaDemo { int doca; const char *capacidade, *inicio, *fim, *observacao; };
    // Filial and Doca form the key, so a dock whose hours or measures were edited stays as it is.
    // The docks come before the agenda, which refers to them by number. Only dock 1 gets the
    // mobile platform.
    for (const DocaDaDemo &d : {DocaDaDemo{1, "CARRETA", "07:00", "19:00", "DOCA COBERTA COM NIVELADORA"},
                                DocaDaDemo{2, "TRUCK", "08:00", "18:00", "DOCA DE CARGA FRACIONADA"}})
        db::insertIfMissing(c, s("Doca"), {s("Filial"), s("Doca")},
                            {s("Filial"), s("Doca"), s("Capacidade"), s("DistanciaDoSolo"), s("Largura"), s("Altura"), s("Plataforma"),
                             s("PlataformaMovel"), s("Disponivel"), s("HorarioInicial"), s("HorarioFinal"), s("Observacao")},
                            {l("01"), d.doca, l(d.capacidade), 1.2, 3.5, 4.2, l("SIM"), QVariant(d.doca == 1 ? "SIM" : "NAO"), l("SIM"),
                             l(d.inicio), l(d.fim), l(d.observacao)});
    // the day the demo starts has its slots on both docks, so the agenda opens on a month in use
    if (c.scalar(QStringLiteral("Select Count(*) from Agenda where Filial='01'")).toInt() == 0) {
        // This runs only while branch 01 has no slot at all, so the agenda is seeded for one day
        // and is not extended at later starts. The range 08:00 to 18:00 fits both docks: dock 1
        // works from 07:00 to 19:00 and dock 2 from 08:00 to 18:00.
        docas::PedidoDeAgenda dia;
        dia.docas = {1, 2};
        dia.dataInicial = dia.dataFinal = hoje;
        dia.horaInicial = QTime(8, 0);
        dia.horaFinal = QTime(18, 0);
        // The range is a single day, so without the weekend flags a demo first started on a
        // Saturday or Sunday would ask for a day that the request itself leaves out.
        dia.sabados = dia.domingos = true;
        docas::criaAgendaDeDocas(c, QStringLiteral("01"), dia);
    }
    // BRA2E19 keeps a free list slot under the branch's limit
    const int abertas = c.scalar(QStringLiteral("Select Count(*) from RelacaoDeEntrega where Filial='01' and Placa='BRA2E19' and "
                                                "(Situacao='DOCUMENTO IMPRESSO' or Situacao='AGUARDANDO IMPRESSAO')"))
                            .toInt();
    // The limit is raised only when the open lists have used it up. With 3 open lists a limit of 3
    // becomes 5, while a limit of 4 still leaves one slot and is not touched. A null limit counts
    // as 0, so with no open list it becomes 2. Unlike the one-time seeds, this can take effect
    // again at a later start.
    c.exec(QStringLiteral("Update FILIAL set QuantidadeDeRE=:Q where Filial='01' and COALESCE(QuantidadeDeRE, 0)<=:A"),
           {pd("Q", abertas + 2), pd("A", abertas)});
}

// The load map's demo: what a dispatcher sees on the first day, each row once.
void semeiaMapaDaDemo(db::Connection &c, const QDate &hoje)
{
    // Binds a date as midnight with an explicit DateTime type, matching how the other seeds store
    // days.
    const auto dt = [](const char *n, const QDate &d) { return Param{QLatin1String(n), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}; };
    const auto fl = [](const char *n, double v) { return Param{QLatin1String(n), v, data::FieldType::Float}; };
    // Availability is set only where it was never recorded, so a vehicle whose state changed in
    // use keeps that state after a restart.
    c.exec(QStringLiteral("Update Veiculo set Disponivel='SIM' where Placa='ABC-1234' and Disponivel is null"));
    c.exec(QStringLiteral("Update Veiculo set Disponivel='NAO' where Placa='BRA2E19' and Disponivel is null"));
    // A load for the map. The members left as nullptr are stored as null, which is how a load
    // without vehicle, dock or time is expressed.
    struct CargaDoMapa { const char *numero, *placa, *doca, *hora, *observacao; };
    for (const CargaDoMapa &m : {CargaDoMapa{"000000009610", nullptr, nullptr, nullptr, "CARGA AGUARDANDO VEICULO"},
                                 CargaDoMapa{"000000009611", "BRA2E19", "1", "09:00", "CARGA DO DIA NA DOCA 1"}}) {
        // Each load is checked by its own number, so a removed one comes back without touching the
        // other.
        if (!c.scalar(QStringLiteral("Select 1 from Carga where FilialLancamento='01' and NumeroDaCarga=:N"), {pd("N", QLatin1String(m.numero))})
                 .isNull())
            continue;
        // Both loads are dated today, but the loading date follows the dock: load 000000009611 at
        // dock 1 gets today, and load 000000009610 without a dock gets a null that still carries
        // the DateTime type.
        c.exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, PlacaDoVeiculo, Doca, "
                              "DataDeCarregamento, HorarioDeCarregamento, Observacao) values ('01', :N, :D, 'AGUARDANDO EXPORTACAO', "
                              "'ZERVO', :P, :Doca, :DC, :H, :O)"),
               {pd("N", QLatin1String(m.numero)), dt("D", hoje), pd("P", m.placa ? QVariant(QLatin1String(m.placa)) : QVariant()),
                pd("Doca", m.doca ? QVariant(QLatin1String(m.doca)) : QVariant()),
                m.doca ? dt("DC", hoje) : Param{QStringLiteral("DC"), QVariant(), data::FieldType::DateTime},
                pd("H", m.hora ? QVariant(QLatin1String(m.hora)) : QVariant()), pd("O", QLatin1String(m.observacao))});
    }
    // the settled list of BRA2E19, paid by receipt 01/00009610
    if (!c.scalar(QStringLiteral("Select 1 from RPA where Filial='01' and NumeroDoRecibo='00009610'")).isNull())
        return;
    // The receipt tested just above guards everything from here on, and finding it leaves the
    // function. Rows that do not depend on the receipt must therefore be seeded before that test.
    // The dates tell a story in order: list issued three days ago, settled two days ago, receipt
    // made yesterday.
    const QDate emissao = hoje.addDays(-3);
    // With BAIXADA as its situation this list is not counted among the open lists of BRA2E19,
    // which are the printed ones and those awaiting printing, so it takes no slot from the
    // branch's limit.
    c.exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, "
                          "TitularRPA, CodigoTabelaPagto, TipoDeVeiculo, Situacao, Usuario, Descricao, NomeDoMotorista, DataDaBaixa, "
                          "UsuarioDaBaixa) values ('01', 'REC', '00009610', :E, 'BRA2E19', '123.456.789-09', '11.444.777/0001-61', "
                          "'123.456.789-09', '002', '003', 'BAIXADA', 'MASTER', 'CAMINHAO TRUCK', 'ANTONIO PEREIRA', :B, 'MASTER')"),
           {dt("E", emissao), dt("B", hoje.addDays(-2))});
    // The movement names its receipt twice, in the receipt columns and in the situation text. A
    // change of the receipt number has to reach both, as well as the rows below.
    c.exec(QStringLiteral("Insert into MovimentoDeAutonomo (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, Filial, "
                          "Serie, RelacaoDeEntrega, Titular, InicioDoPeriodo, FimDoPeriodo, FilialRecibo, NumeroDoRecibo) values ('01', "
                          "'000000009610', 'BRA2E19', 'SIM', 'CONSTA NO RECIBO: 01- 00009610', '01', 'REC', '00009610', "
                          "'123.456.789-09', :E, :E, '01', '00009610')"),
           {dt("E", emissao)});
    // The credit of 320 belongs to the movement just inserted, found by the same Lancamento. The
    // same amount returns as the receipt's gross value and in its link to the list.
    c.exec(QStringLiteral("Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, "
                          "DataDoLancamento, Debito, Credito, Observacao, FilialRecibo, NumeroDoRecibo) values ('01', '000000009610', "
                          "'00001', '031', :E, 0, :V, 'ENTREGAS DA RELACAO REC 00009610', '01', '00009610')"),
           {dt("E", emissao), fl("V", 320.0)});
    // The figures follow from one another: 11 percent of the gross 320 is 35.20, and 320 less
    // 35.20 leaves the net 284.80. The other two deductions have base and rate 0, so they take
    // nothing off.
    c.exec(QStringLiteral("Insert into RPA (Filial, NumeroDoRecibo, Titular, DataDeCadastro, DataDeEmissao, DataDeAquisicao, ValorBruto, "
                          "ValorLiquido, BaseCalculoINSS, AliquotaINSS, BaseCalculoIRRF, AliquotaIRRF, BaseCalculoSestSenat, "
                          "AliquotaSestSenat, RegistroDeSistema, Situacao, Veiculo) values ('01', '00009610', '123.456.789-09', :D, :D, "
                          ":D, :B, :L, :B, 11, 0, 0, 0, 0, 'SIM', 'AGUARDANDO IMPRESSAO', 'BRA2E19')"),
           {dt("D", hoje.addDays(-1)), fl("B", 320.0), fl("L", 284.8)});
    // The gross value as the receipt's first line, under the same entry code 031 as the credit in
    // the current account.
    c.exec(QStringLiteral("Insert into RPALancamento (Filial, NumeroDoRecibo, Sequencia, CodigoDoLancamento, Debito, Credito, Historico) "
                          "values ('01', '00009610', '001', '031', 0, :V, 'VALOR DO SERVICO PRESTADO')"),
           {fl("V", 320.0)});
    // The deduction as a debit line. Credits less debits, 320 - 35.2, must give the 284.8 stored
    // as the receipt's net value.
    c.exec(QStringLiteral("Insert into RPALancamento (Filial, NumeroDoRecibo, Sequencia, CodigoDoLancamento, Debito, Credito, Historico) "
                          "values ('01', '00009610', '002', '033', :V, 0, 'INSS')"),
           {fl("V", 35.2)});
    // These last two inserts link the receipt to its movement and to its delivery list, so that it
    // can be followed from either side. They come last because they refer to the rows above by
    // key.
    c.exec(QStringLiteral("Insert into RPAMovimentoDeAutonomo (Filial, NumeroDoRecibo, FilialLancamento, Lancamento) values ('01', "
                          "'00009610', '01', '000000009610')"));
    c.exec(QStringLiteral("Insert into RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, "
                          "RelacaoDeEntrega, Emissao, Debito, Credito) values ('01', '00009610', '01', 'REC', '00009610', :E, 0, :V)"),
           {dt("E", emissao), fl("V", 320.0)});
}

// The campaign printouts' demo: the two stores of the demo campaign on their routes, active, and
// the second one delivered, so the first is the campaign's store without a delivery date.
void semeiaCampanhasDaDemo(db::Connection &c, const QDate &hoje)
{
    struct Loja { const char *cnpj, *roteiro; };
    // The null route guards both columns: a store that already has a route keeps it, and its Ativo
    // value is left alone too.
    for (const Loja &l : {Loja{"73.444.555/0001-04", "001"}, Loja{"73.444.555/0002-87", "002"}})
        c.exec(QStringLiteral("Update CLIENTE set NumeroDoRoteiro=:R, Ativo='SIM' where Cnpj=:C and NumeroDoRoteiro is null"),
               {pd("R", QLatin1String(l.roteiro)), pd("C", QLatin1String(l.cnpj))});
    // This only updates: the campaign's destination row has to exist already, and when it does
    // not, nothing changes. The time is kept both in DataDeEntrega and as text in HoraDeEntrega,
    // so the two 10:30 values must be changed together. A recorded delivery is not overwritten.
    c.exec(QStringLiteral("Update CampanhaDestino set DataDeEntrega=:D, HoraDeEntrega='10:30', Recebedor='GERENTE DA LOJA' where Filial='01' "
                          "and CodigoDaCampanha='0000000001' and CnpjDestinatario='73.444.555/0002-87' and DataDeEntrega is null"),
           {Param{QStringLiteral("D"), QDateTime(hoje.addDays(-1), QTime(10, 30)), data::FieldType::DateTime}});
}

// Two loads closed in the last week for the closed-loads report: one of bills, with two items of
// one sender and recipient (one delivery) and a second sector, one of orders already exported.
void semeiaCargasFechadasDaDemo(db::Connection &c, const QDate &hoje)
{
    const auto dt = [](const char *n, const QDate &d) { return Param{QLatin1String(n), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}; };
    // A closed load, where dias is how many days before today it is dated.
    struct Fechada { const char *numero, *situacao, *tipo, *placa, *doca, *observacao; int dias; };
    // One document of a load. The sector is given by its code and is turned into the sector's key
    // when the item is written.
    struct Item { const char *numero, *tipo, *controle, *destinatario, *setor; double peso, valor; };
    const QString remetente = QStringLiteral("61.234.567/0001-17");
    // Each load travels with its own items. In the first, two bills go to the same store and
    // sector with weights 120.5 and 80, together 200.5, and the third goes to the other store. The
    // value 000000006951 appears both as a bill's key in the first load and as the number of the
    // second load, and the two are unrelated.
    for (const auto &[carga, itens] :
         {std::pair{Fechada{"000000006950", "CARGA GERADA", "NF/CNH", "BRA2E19", "2", "ENTREGAS DAS LOJAS", 3},
                    QList<Item>{{"00006950", "NF/CNH", "000000006950", "73.444.555/0001-04", "000101", 120.5, 2300.0},
                                {"00006951", "NF/CNH", "000000006951", "73.444.555/0001-04", "000101", 80.0, 1200.0},
                                {"00006952", "NF/CNH", "000000006952", "73.444.555/0002-87", "000102", 45.25, 870.4}}},
          std::pair{Fechada{"000000006951", "CARGA EXPORTADA", "PEDIDO", "ABC-1234", "1", "PEDIDOS DO EMBARCADOR", 2},
                    QList<Item>{{"6953", "PEDIDO", "000000006953", "73.444.555/0002-87", "000102", 18.0, 640.0}}}}) {
        // The load's row guards its items too: if it exists, none of its items is checked or
        // added.
        if (!c.scalar(QStringLiteral("Select 1 from Carga where FilialLancamento='01' and NumeroDaCarga=:N"), {pd("N", QLatin1String(carga.numero))})
                 .isNull())
            continue;
        c.exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, PlacaDoVeiculo, Doca, Observacao) "
                              "values ('01', :N, :D, :S, :T, :P, :Doca, :O)"),
               {pd("N", QLatin1String(carga.numero)), dt("D", hoje.addDays(-carga.dias)), pd("S", QLatin1String(carga.situacao)),
                pd("T", QLatin1String(carga.tipo)), pd("P", QLatin1String(carga.placa)), pd("Doca", QLatin1String(carga.doca)),
                pd("O", QLatin1String(carga.observacao))});
        for (const Item &i : itens) {
            // Several sectors may share a code, so the lowest key is taken to get the same one
            // each time. Without a match Min yields null, and the item is then stored with no
            // sector instead of failing here. Trimming removes padding from a fixed-width key.
            const QVariant setor = c.scalar(QStringLiteral("Select Min(ChaveDoSetor) from SETOR where CodigoDoSetor=:S and TipoDeSetor='BAI'"),
                                            {pd("S", QLatin1String(i.setor))});
            // Documents are dated one day before their load: with dias at 3 the load is dated
            // three days ago and its items four. The weight and value carry an explicit Float
            // type.
            c.exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, "
                                  "ChaveDoSetor, CnpjDestinatario, CnpjRemetente, Emissao, Peso, Valor, Volumes) values ('01', :N, :T, '01', "
                                  ":C, :Num, '1', :Setor, :D, :R, :E, :Peso, :V, 1)"),
                   {pd("N", QLatin1String(carga.numero)), pd("T", QLatin1String(i.tipo)), pd("C", QLatin1String(i.controle)),
                    pd("Num", QLatin1String(i.numero)), pd("Setor", setor.isNull() ? QVariant() : QVariant(setor.toString().trimmed())),
                    pd("D", QLatin1String(i.destinatario)), pd("R", remetente), dt("E", hoje.addDays(-carga.dias - 1)),
                    Param{QStringLiteral("Peso"), i.peso, data::FieldType::Float}, Param{QStringLiteral("V"), i.valor, data::FieldType::Float}});
        }
    }
}

// The invoices per sector's demo: the demo shipper pays bills of the general series and of its
// own over two sectors of branch 01, one of them in a routing group; printed, they await their
// invoice like the branch's other printed bills (the billing's seed would queue them on its
// next run otherwise).
void semeiaNotasPorSetorDaDemo(db::Connection &c, const QDate &hoje)
{
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    const auto l = [](const char *t) { return QVariant(QString::fromUtf8(t)); };
    // The series is keyed by its sequence number, and it belongs to the demo shipper's CNPJ. The
    // third bill below is the one that uses it.
    db::insertIfMissing(c, s("ConhecimentoSerie"), {s("Sequencia")}, {s("Sequencia"), s("SerieDoConhecimento"), s("Cnpj"), s("Descricao")},
                        {7801, l("MP"), l("61.234.567/0001-17"), l("SERIE DA METALURGICA")});
    struct SetorDaDemo { const char *chave, *codigo, *bairro; };
    // Both sectors lie in the same city and have branch 01 as origin and destination. Their codes
    // 007801 and 007802 are used again by the routed trip and by the older delivery report, so a
    // change here must be carried there.
    for (const SetorDaDemo &st : {SetorDaDemo{"ST00007801", "007801", "BOM RETIRO"}, SetorDaDemo{"ST00007802", "007802", "BRAS"}})
        db::insertIfMissing(c, s("SETOR"), {s("ChaveDoSetor")},
                            {s("ChaveDoSetor"), s("TipoDeSetor"), s("CodigoDaCidade"), s("CodigoDoSetor"), s("Bairro"), s("Filial"), s("FilialDestino")},
                            {l(st.chave), l("BAI"), l("007800"), l(st.codigo), l(st.bairro), l("01"), l("01")});
    db::insertIfMissing(c, s("Grupo"), {s("ChaveDoGrupo")}, {s("ChaveDoGrupo"), s("Filial"), s("OrdemDoGrupo"), s("NomeDoGrupo")},
                        {l("GR00007801"), l("01"), l("78"), l("ROTA CENTRO DEMONSTRACAO")});
    // Only the first sector is listed in the group. Leaving ST00007802 out is what gives the
    // reports a bill whose sector has no group, so adding it here would remove that case.
    db::insertIfMissing(c, s("GrupoSetor"), {s("ChaveDoGrupo"), s("ChaveDoSetor")}, {s("Filial"), s("ChaveDoGrupo"), s("ChaveDoSetor"), s("OrdemDoSetor")},
                        {l("01"), l("GR00007801"), l("ST00007801"), 1});
    struct NotaDoSetor { const char *controle, *serie, *setor, *destinatario; double peso, valor, frete; };
    // The first and third bills share store and sector but differ in series, and the second lies
    // in the ungrouped sector. Together they cover both series and both sectors.
    const NotaDoSetor notas[] = {{"000000007881", "UNI", "ST00007801", "73.444.555/0001-04", 42, 1800, 64.5},
                                 {"000000007882", "UNI", "ST00007802", "73.444.555/0002-87", 18.5, 920, 38},
                                 {"000000007883", "MP", "ST00007801", "73.444.555/0001-04", 7.25, 310, 21.9}};
    // The bill's number is the last eight digits of its key, so 000000007881 becomes 00007881. The
    // freight value is used for both FreteValor and FreteTotal, so no other charges appear on
    // these bills.
    for (const NotaDoSetor &n : notas)
        db::insertIfMissing(c, s("CONHECIMENTO"), {s("FilialLancamento"), s("Controle")},
                            {s("FilialLancamento"), s("Controle"), s("Servico"), s("FilialOrigem"), s("FilialDestino"), s("SerieDoConhecimento"),
                             s("Conhecimento"), s("DataDeCadastro"), s("DataDeEmissao"), s("CnpjRemetente"), s("CnpjDestinatario"),
                             s("CnpjResponsavelPeloFrete"), s("CifFob"), s("ChaveDoSetor"), s("Peso"), s("ValorDaNota"), s("FreteValor"),
                             s("FreteTotal"), s("Volumes"), s("Usuario"), s("SituacaoDaImpressaoDoCtrc")},
                            {l("01"), l(n.controle), l("01"), l("01"), l("01"), l(n.serie), QString::fromLatin1(n.controle).right(8),
                             QDateTime(hoje.addDays(-2), QTime(0, 0)), QDateTime(hoje.addDays(-2), QTime(0, 0)), l("61.234.567/0001-17"),
                             l(n.destinatario), l("61.234.567/0001-17"), l("CIF"), l(n.setor), n.peso, n.valor, n.frete, n.frete, 1,
                             l("MASTER"), l("DOCUMENTO IMPRESSO")});
    // The waiting rows use the same branch and key as the bills, and they come after them so that
    // each one refers to a bill already in place.
    for (const NotaDoSetor &n : notas)
        db::insertIfMissing(c, s("CONHECIMENTOAFATURAR"), {s("FilialLancamento"), s("Controle")},
                            {s("FilialLancamento"), s("Controle"), s("CodigoDeBloqueio")}, {l("01"), l(n.controle), l("001")});
}

// The bills awaiting a trip in routing order: branch 01's bills bound for 02 zoned in the
// demo's group, one of them in a sector the group does not list, one zoned only to its city
// (Campinas), and an order of the order exchange on the same route. They await their invoice
// like the branch's other printed bills.
void semeiaViagemRoteirizadaDaDemo(db::Connection &c, const QDate &hoje)
{
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    const auto l = [](const char *t) { return QVariant(QString::fromUtf8(t)); };
    // Code 000000 is the entry for a city without a defined sector. It gives the Campinas bill
    // below a sector row to match while it remains zoned to its city alone.
    db::insertIfMissing(c, s("SETOR"), {s("ChaveDoSetor")},
                        {s("ChaveDoSetor"), s("TipoDeSetor"), s("CodigoDaCidade"), s("CodigoDoSetor"), s("Bairro"), s("Filial"), s("FilialDestino")},
                        {l("ST00008241"), l("BAI"), l("008200"), l("000000"), l("SEM SETOR DEFINIDO"), l("01"), l("02")});
    struct NotaDaViagem { const char *controle, *cidade, *setor, *local, *destinatario; double peso, valor, frete; };
    // All three carry the group GR00007801 but reach it differently: the first through the listed
    // sector 007801, the second with sector 007802, which the group does not list, and the third
    // with only its city and code 000000.
    const NotaDaViagem notas[] = {{"000000008241", "007800", "007801", "000001", "73.444.555/0001-04", 35, 1500, 52.4},
                                  {"000000008242", "007800", "007802", "000001", "73.444.555/0002-87", 12.5, 640, 27.1},
                                  {"000000008243", "008200", "000000", "000002", "73.444.555/0002-87", 20, 980, 41.75}};
    for (const NotaDaViagem &n : notas) {
        // The zone is written here as sector type, city and sector code together with the group,
        // whereas the bills per sector store the sector's key. A query on these bills therefore
        // has to join on those columns.
        db::insertIfMissing(c, s("CONHECIMENTO"), {s("FilialLancamento"), s("Controle")},
                            {s("FilialLancamento"), s("Controle"), s("Servico"), s("FilialOrigem"), s("FilialDestino"), s("SerieDoConhecimento"),
                             s("Conhecimento"), s("DataDeCadastro"), s("DataDeEmissao"), s("CnpjRemetente"), s("CnpjDestinatario"),
                             s("CnpjResponsavelPeloFrete"), s("CifFob"), s("LocalDeEntrega"), s("FilialGrupo"), s("Grupo"), s("TipoDeSetor"),
                             s("CodigoDaCidade"), s("CodigoDoSetor"), s("Peso"), s("ValorDaNota"), s("FreteValor"), s("FreteTotal"),
                             s("Volumes"), s("Usuario"), s("SituacaoDaImpressaoDoCtrc")},
                            {l("01"), l(n.controle), l("01"), l("01"), l("02"), l("UNI"), QString::fromLatin1(n.controle).right(8),
                             QDateTime(hoje.addDays(-1), QTime(0, 0)), QDateTime(hoje.addDays(-1), QTime(0, 0)), l("61.234.567/0001-17"),
                             l(n.destinatario), l("61.234.567/0001-17"), l("CIF"), l(n.local), l("01"), l("GR00007801"), l("BAI"),
                             l(n.cidade), l(n.setor), n.peso, n.valor, n.frete, n.frete, 1, l("MASTER"), l("DOCUMENTO IMPRESSO")});
        // Destination 02 differs from the current branch 01, so these bills wait for shipment and
        // not for local delivery.
        db::insertIfMissing(c, s("ConhecimentoAEmbarcar"), {s("FilialLancamento"), s("Controle")},
                            {s("FilialAtual"), s("FilialLancamento"), s("Controle"), s("FilialOrigem"), s("FilialDestino"), s("Situacao")},
                            {l("01"), l("01"), l(n.controle), l("01"), l("02"), l("AGUARDANDO EMBARQUE")});
        db::insertIfMissing(c, s("CONHECIMENTOAFATURAR"), {s("FilialLancamento"), s("Controle")},
                            {s("FilialLancamento"), s("Controle"), s("CodigoDeBloqueio")}, {l("01"), l(n.controle), l("001")});
    }
    // The order copies the route of bill 000000008241, with the same recipient, place of delivery,
    // city, sector and group, so the two can be put side by side in routing order. Changing that
    // bill's zone means changing it here too.
    db::insertIfMissing(c, s("EdiKelpaQuib"), {s("Chave"), s("Sequencia")},
                        {s("Chave"), s("Sequencia"), s("CnpjRemetente"), s("CnpjDestinatario"), s("RazaoSocial"), s("Pedido"),
                         s("FilialOrigem"), s("FilialDestino"), s("LocalDeEntrega"), s("TipoDeSetor"), s("CodigoDaCidade"), s("CodigoDoSetor"),
                         s("FilialGrupo"), s("Grupo"), s("Peso"), s("ValorDaNota"), s("FreteTotal"), s("SituacaoDoRegistro")},
                        {l("DEMO0000000000008241"), l("000001"), l("61.234.567/0001-17"), l("73.444.555/0001-04"),
                         l("MAGAZINE DEMONSTRACAO LOJA 1"), l("8241"), l("01"), l("02"), l("000001"), l("BAI"), l("007800"), l("007801"),
                         l("01"), l("GR00007801"), 8.5, 410.0, 15.3, l("PEDIDO VALIDADO")});
}

// The older load screen's demo: the bills waiting at branch 01 zoned in the demo's sectors (the
// campaign stores' bills where their stores are, the others split over both), and the demo
// shipper, whose orders ride on the loads, named by the rule of the comma-separated return file.
void semeiaCargaAntigaDaDemo(db::Connection &c)
{
    struct Zona { const char *controle, *setor; };
    // These bills belong to branch 02's numbering. Keys 9106 and 9107 are the bills linked to the
    // campaign stores' invoices, and their sectors agree with those used for the same stores in
    // the closed loads. If no sector has the code, Min gives null, the column stays null and a
    // later start tries again.
    for (const Zona &z : {Zona{"000000009101", "000101"}, Zona{"000000009102", "000101"}, Zona{"000000009103", "000102"},
                          Zona{"000000009106", "000101"}, Zona{"000000009107", "000102"}})
        c.exec(QStringLiteral("Update CONHECIMENTO set ChaveDoSetor=(Select Min(ChaveDoSetor) from SETOR where CodigoDoSetor=:S and "
                              "TipoDeSetor='BAI') where FilialLancamento='02' and Controle=:C and ChaveDoSetor is null"),
               {pd("S", QLatin1String(z.setor)), pd("C", QLatin1String(z.controle))});
    // the EDI seed lists the rule by name without a CNPJ: the demo's shipper fills it once
    const QString regra = QLatin1String(RegraRetornoParticular);
    // Any row for the rule, even one without a CNPJ, leads into this branch, so a second row for
    // the same rule is not inserted.
    if (!c.scalar(QStringLiteral("Select 1 from CnpjDaRegra where Regra=:R"), {pd("R", regra)}).isNull()) {
        // Null and blank are treated alike through COALESCE. A blank row is filled only while no
        // row of the rule has a CNPJ: the first start fills it, and later starts find it filled
        // and change nothing. A rule already given to another client is left as it is.
        c.exec(QStringLiteral("Update CnpjDaRegra set Cnpj='61.234.567/0001-17' where Regra=:R and COALESCE(Cnpj, '')='' and "
                              "not exists (Select 1 from CnpjDaRegra o where o.Regra=:R and COALESCE(o.Cnpj, '')<>'')"),
               {pd("R", regra)});
        return;
    }
    // The next number is taken over the whole table and not per rule. An empty table gives 0 + 1 =
    // 1.
    const qint64 sequencia = c.scalar(QStringLiteral("Select COALESCE(Max(Sequencia), 0) from CnpjDaRegra")).toLongLong() + 1;
    c.exec(QStringLiteral("Insert into CnpjDaRegra (Regra, Sequencia, Cnpj) values (:R, :S, '61.234.567/0001-17')"),
           {pd("R", regra), pd("S", sequencia)});
    // The number above was taken without asking the counter, so the counter is moved on to it.
    // Otherwise a row numbered from the counter later could collide with this one.
    db::advanceCounter(c, QStringLiteral("CnpjDaRegra"), sequencia);
}

// The routing sector list under the demo bills' sector codes, for the older delivery report.
void semeiaEntregaRoteirizadaDaDemo(db::Connection &c)
{
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    const auto l = [](const char *t) { return QVariant(QString::fromUtf8(t)); };
    // SETORES is a separate table from SETOR, with keys of its own. What ties the two together is
    // the sector code with the city, 007801 in 007800, so it must match what the demo bills carry.
    // The second row does the same for 007802.
    db::insertIfMissing(c, s("SETORES"), {s("Chave")}, {s("Chave"), s("Setor"), s("CodigoDaCidade"), s("NomeDoSetor")},
                        {l("008261"), l("007801"), l("007800"), l("CENTRO DEMONSTRACAO")});
    db::insertIfMissing(c, s("SETORES"), {s("Chave")}, {s("Chave"), s("Setor"), s("CodigoDaCidade"), s("NomeDoSetor")},
                        {l("008262"), l("007802"), l("007800"), l("JARDIM DEMONSTRACAO")});
}

// Works in two stages on one connection: the menu rows are written on any database, then the demo
// rows only on a demo one. Without a database service it does nothing.
void registraCargasDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    {
        // The menu has its own transaction in its own block, so it is committed and closed before
        // the demo rows begin. A failure among those leaves the menu in place.
        db::Transaction tx(*c);
        // Each row gives its own code, its parent's code, the caption, a dotted key and the form
        // to open. Headings have parent 0000 and an empty form, and their children extend the
        // dotted key, as 215.001 does 215. Codes must stay unique across both lists: 2761 is
        // missing here because the label printing row below uses it.
        registers::server::SemeiaMenuOperacional(*c, {
            {"2150", "0000", "Montagem de Carga", "215", ""},
            {"2151", "2150", "Montagem de Carga", "215.001", "Form_CargaNova"},
            {"3011", "2150", "Montagem de Carga - Notas e Pedidos", "215.009", "Form_Carga"},
            {"2760", "2150", "Agenda de Docas", "215.002", "Form_Agenda"},
            {"2762", "2150", "Mapa de Carga", "215.003", "Form_MapaDeCarga"},
            {"3010", "2150", "Relação de Cargas Fechadas", "215.010", "Form_RelacaoDeCargasFechadas"},
            {"2763", "0000", "Relatórios de Produção e Campanhas", "216", ""},
            {"2764", "2763", "Relatório de produção diária (R.E.)", "216.001", "Form_RelacaoDeProducaoDiariaRE"},
            {"2765", "2763", "Produção por Motorista", "216.002", "Form_RelatorioProducaoMotorista"},
            {"2766", "2763", "Produção por Veículo", "216.003", "Form_RelatorioProducaoVeiculo"},
            {"2767", "2763", "Quantidade de Produtos por Campanha", "216.004", "Form_ProdutosPorCampanha"},
            {"2768", "2763", "Reteiros por Bandeira", "216.005", "Form_RoteiroPorBandeira"},
            {"2769", "2763", "Relatório de Campanhas sem Data de Entrega", "216.006", "Form_CampanhaSemData"},
            {"2980", "0000", "Relatórios de Roteirização", "217", ""},
            {"2981", "2980", "Relatório de Notas Fiscais por Setor", "217.001", "Form_RelatorioPorSetor"},
            {"2982", "2980", "Relatório de Notas Fiscais por Setor - Novo", "217.002", "Form_RelatorioPorSetorNovo"},
            {"2983", "2980", "Relatório de notas aguardando viagem roteirizado", "217.003", "Form_RelatorioDeViagemRoteirizado"},
            {"2986", "2980", "Relatório de Entrega de Pedidos/NF's por Setor", "217.006", "Form_EntregaDePedidosPorSetor"},
            {"2984", "2980", "Relatório de Entregas Roteirizado", "217.004", "Form_RelatorioEntregaRoteirizado"},
            {"2985", "2980", "Relatório de Entregas Roteirizado - Novo", "217.005", "Form_RelatorioRoteirizado"},
        });
        // the batch labels are the warehouse's, beside its products
        registers::server::SemeiaMenuDoModulo(*c, "Logistica", {
            {"2761", "2200", "Impressão de Etiquetas de Lote", "001.022.060", "Form_ImpressaoEtiquetas"},
        });
        tx.commit();
    }
    // Everything past this point writes fixed keys and invented documents, so this test is what
    // keeps them out of a database in real use.
    if (!db::isDemoDatabase(*c))
        return;
    // One transaction covers all the seeds. Several of them test a single row and infer that its
    // companions exist, and a partly saved run would leave such a row without them for good.
    db::Transaction tx(*c);
    semeiaCargasDaDemo(*c, QDate::currentDate());
    semeiaMapaDaDemo(*c, QDate::currentDate());
    semeiaCampanhasDaDemo(*c, QDate::currentDate());
    semeiaCargasFechadasDaDemo(*c, QDate::currentDate());
    semeiaNotasPorSetorDaDemo(*c, QDate::currentDate());
    // Must follow the bills per sector: it reuses the group GR00007801 and the sectors 007801 and
    // 007802 created there, and does not insert them itself.
    semeiaViagemRoteirizadaDaDemo(*c, QDate::currentDate());
    // Needs no date, as it only fills columns of bills already stored and completes the return
    // file's rule.
    semeiaCargaAntigaDaDemo(*c);
    semeiaEntregaRoteirizadaDaDemo(*c);
    tx.commit();
}

} // namespace

} // namespace cv::loads::server

// Registers the function under the module name. Although it lies in an unnamed namespace, it can
// be named here because the macro is used in the same source file. Some steps only update rows,
// such as the campaign's destination, and have an effect only if those rows were stored earlier.
CV_SERVER_MODULE(zz_loads_demo, cv::loads::server::registraCargasDaDemo)
