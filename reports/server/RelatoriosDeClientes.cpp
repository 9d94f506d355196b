// The clients' management reports: the loading frequency of the paying clients, with the lists
// its screen reads (contact kinds, sellers).
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"

namespace cv::reports::server {

void declaraRelatoriosDeClientes()
{
    using T = TipoDeOpcao;
    // All three reports are declared for this one screen: the two lists through the auxiliary
    // provider and the payers through the provider of the rows.
    const QStringList frequencia{QLatin1String(TelaClientesAciduo)};
    declaraRelatorio({QStringLiteral("TiposDeContato"), frequencia, QLatin1String(ProviderAuxiliar), {}, [](const Valores &) {
                          return Consulta{QStringLiteral("Select TipoDeContato from CLIENTECONTATOTIPODECONTATO Order By TipoDeContato"), {}};
                      }});
    // the seller's password is never among what a list serves
    declaraRelatorio({QStringLiteral("Vendedores"), frequencia, QLatin1String(ProviderAuxiliar), {}, [](const Valores &) {
                          return Consulta{QStringLiteral("Select Filial, Vendedor, Nome from VENDEDOR Order By Filial, Vendedor"), {}};
                      }});
    // The position in this list carries meaning: the builder below turns the chosen text into an
    // index and takes the sort key from `chaves` at that index.
    QStringList ordens;
    for (const char *o : OrdensDaFrequencia)
        ordens << QString::fromUtf8(o);
    // The payers of the period's bills with their contact of the kind and their seller, and each
    // payer's freight over every branch in the period, in the same statement.
    declaraRelatorio({QStringLiteral("ClientesAciduo"), frequencia, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Inicio"), T::DataHora},
                       {QStringLiteral("Fim"), T::DataHora},
                       {QStringLiteral("Filial"), T::Filial, false, {}, true},
                       {QStringLiteral("TipoDeContato"), T::Texto, false},
                       {QStringLiteral("Vendedor"), T::Texto, false},
                       {QStringLiteral("Ordem"), T::Escolha, true, ordens}},
                      [ordens](const Valores &v) {
                          Consulta c;
                          // Distinct folds a payer's many bills into one row per issuing branch,
                          // contact and seller. With ten bills at branch 01, three at 02, two
                          // contacts and one seller, four rows come out, each with the freight of
                          // all thirteen. The kind of contact is tested in the join, so a payer
                          // without such a contact stays, with null contact columns. The bills'
                          // dates are tested in the where clause, so a payer without a bill in the
                          // period drops out.
                          c.sql = QStringLiteral(
                              "Select Distinct C.Cnpj, Cnh.FilialLancamento, C.Cadastro, C.RazaoSocial, C.Cidade, C.Uf, C.Ativo, "
                              "CC.Contato, CC.Nome, CV.Vendedor, V.Nome as NomeVendedor, "
                              "(Select Sum(K.FreteTotal) from CONHECIMENTO K where K.CnpjResponsavelPeloFrete=C.Cnpj and "
                              "K.DataDeEmissao>=:Inicio and K.DataDeEmissao<=:Fim) as FreteTotal "
                              "from CLIENTE C left join CLIENTECONTATO CC on (C.Cnpj=CC.Cnpj and CC.TipoDeContato=:TipoDeContato) "
                              "left join ClienteVendedor CV on (C.Filial=CV.Filial and C.Cnpj=CV.Cnpj) "
                              "left join VENDEDOR V on (V.Filial=CV.Filial and CV.Vendedor=V.Vendedor) "
                              "left join CONHECIMENTO Cnh on (C.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
                              "where Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<=:Fim");
                          // Bound whether or not the option was given, because the statement names
                          // `:TipoDeContato` in its join in either case.
                          c.liga(QStringLiteral("TipoDeContato"), v.texto(QStringLiteral("TipoDeContato")).trimmed());
                          // These are moments, not days, and both ends are compared inclusively: a
                          // bill issued exactly at `Fim` is listed.
                          c.liga(QStringLiteral("Inicio"), v.quando(QStringLiteral("Inicio")), data::FieldType::DateTime);
                          c.liga(QStringLiteral("Fim"), v.quando(QStringLiteral("Fim")), data::FieldType::DateTime);
                          // Limits which rows are listed, but not FreteTotal: the subselect has no
                          // branch test, so the payer's freight still covers every branch.
                          if (v.tem(QStringLiteral("Filial"))) {
                              c.sql += QStringLiteral(" and Cnh.FilialLancamento=:FilialLancamento");
                              c.liga(QStringLiteral("FilialLancamento"), v.texto(QStringLiteral("Filial")));
                          }
                          // The seller is tested in the where clause, so once one is asked for,
                          // payers without a seller link no longer appear.
                          if (v.tem(QStringLiteral("Vendedor"))) {
                              c.sql += QStringLiteral(" and CV.Vendedor=:Vendedor");
                              c.liga(QStringLiteral("Vendedor"), v.texto(QStringLiteral("Vendedor")).trimmed());
                          }
                          // Parallel to `OrdensDaFrequencia`: the order chosen at position 0 sorts
                          // by C.Cnpj, the one at position 1 by FreteTotal. A new order needs its
                          // key at the same position. With `Select Distinct` a sort key also has
                          // to be among the selected columns, as these are.
                          static const char *const chaves[] = {"C.Cnpj", "FreteTotal", "NomeVendedor", "C.RazaoSocial", "C.Cidade",
                                                               "Cnh.FilialLancamento"};
                          // Relies on `Ordem` being one of `ordens`, the list its option was
                          // declared with. The fixed keys after the chosen one keep a payer's rows
                          // together and in a stable order when the chosen key ties. `ordens` is
                          // captured by copy because the local list is gone by the time a report
                          // is built.
                          c.sql += QStringLiteral(" Order By %1, C.Cnpj, Cnh.FilialLancamento, CC.Contato")
                                       .arg(QLatin1String(chaves[ordens.indexOf(v.texto(QStringLiteral("Ordem")))]));
                          return c;
                      }});
}

} // namespace cv::reports::server

namespace {

using namespace cv;

// The loading frequency lists a payer once per contact of the kind asked, with its seller: a demo
// payer gets two commercial telephones and a seller, so the report shows both lines out of the box.
void semeiaDemoDosRelatorios(appserver::Server &, appserver::DbService *database)
{
    // Without the database service there is nothing to seed, and the module does nothing.
    if (!database)
        return;
    auto c = database->database().acquire();
    // Leaves any database other than the demo one untouched, before a transaction is even opened.
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    const QString pagador = QStringLiteral("33.445.566/0001-86");
    // The telephone is part of the key, so the two contacts of one kind stand as two rows, and a
    // later start finds them instead of adding them again.
    for (const auto &[telefone, nome] : {std::pair{"(11) 3456-7890", "JOSE ROBERTO COMPRAS"}, std::pair{"(11) 3456-7891", "MARIA EXPEDICAO"}})
        db::insertIfMissing(*c, QStringLiteral("CLIENTECONTATO"), {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato")},
                            {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato"), QStringLiteral("Nome")},
                            {pagador, QStringLiteral("TELEFONE COMERCIAL"), QLatin1String(telefone), QLatin1String(nome)});
    // and its seller, of the client's own branch (the link's), under a code above the register's
    // own (it numbers from 001)
    QString filial = c->scalar(QStringLiteral("Select Filial from CLIENTE where Cnpj=:C"), {data::Param{QStringLiteral("C"), pagador}})
                         .toString()
                         .trimmed();
    // Covers both a client that is not registered and one whose branch is blank, so the seller and
    // the link get a branch in either case.
    if (filial.isEmpty())
        filial = QStringLiteral("01");
    db::insertIfMissing(*c, QStringLiteral("VENDEDOR"), {QStringLiteral("Vendedor")},
                        {QStringLiteral("Vendedor"), QStringLiteral("Filial"), QStringLiteral("Nome"), QStringLiteral("DeduzIcms"),
                         QStringLiteral("DeduzDesconto"), QStringLiteral("PagaAcrescimo")},
                        {QStringLiteral("901"), filial, QStringLiteral("CARLOS ALBERTO VENDAS"), QStringLiteral("NAO"), QStringLiteral("NAO"),
                         QStringLiteral("NAO")});
    // Uses the same `filial` as the seller, because the report joins the link on the client's
    // branch and then the seller on the link's branch; a different one in either row would leave
    // the seller's name empty.
    db::insertIfMissing(*c, QStringLiteral("ClienteVendedor"), {QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Vendedor")},
                        {QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Vendedor"), QStringLiteral("Comissao")},
                        {filial, pagador, QStringLiteral("901"), 2.5});
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(zz_reports_demo, semeiaDemoDosRelatorios)
