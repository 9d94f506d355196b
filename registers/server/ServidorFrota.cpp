// The server part of the drivers, owners, vehicles and their check lists.

#include "registers/server/ServidorFrota.h"
#include "registers/server/MenuDoModulo.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/Regras.h"

#include <cmath>

namespace cv::registers::server {

using data::FieldType;
using data::Param;

namespace {

// Wraps a value as a bound string parameter, so texts coming from a client reach the SQL as data
// and never as part of the statement.
Param textoFrota(const char *name, const QString &v) { return Param{QString::fromLatin1(name), v, FieldType::String}; }
QString identidadeFrota(const remote::ServerIdentity &id) { return QString::fromLatin1(id.progId); }
// Reads the literal as UTF-8; the accented messages and menu titles below would come out garbled
// if read as Latin-1.
QString s(const char *t) { return QString::fromUtf8(t); }

// A vehicle's history line is removed only by MASTER, ADMINISTRADOR or level "9", and removed or
// changed only by the login that wrote it, whatever the client sends.
void historicoSoDoAutor(const data::Delta &delta, const db::ProviderWriter &w)
{
    // Usuario is the column asked for with each written row, so `before` holds the login stored on
    // the history line, which is what authorship is judged by. An insert has no earlier author and
    // is passed over.
    for (const db::WrittenRow &r : db::writtenRows(delta, s("VeiculoHistorico"), s("Usuario"))) {
        if (r.kind == data::UpdateKind::Insert)
            continue;
        const bool exclui = r.kind == data::UpdateKind::Delete;
        // The right to delete is tested before authorship, so a user without it gets this message
        // even for a line of their own. A user who has it still goes on to the author test below.
        if (exclui && !PodeExcluirHistoricoDoVeiculo(w.login, w.level))
            throw data::RemoteError(s("denied"), s("Somente MASTER, ADMINISTRADOR ou nível 9 excluem o histórico do veículo"));
        // A row that does not carry its old Usuario is refused just like one written by somebody
        // else, since authorship cannot be shown. Only the end of the message differs between
        // deleting and changing.
        if (!r.carried || !AutorDaObservacao(w.login, r.before.toString()))
            throw data::RemoteError(s("denied"), s("Esta Observação não foi cadastrada pelo Usuário ") + w.login.trimmed()
                                                     + (exclui ? s(" e não poderá ser Excluida do sistema ") : s(" e não poderá ser alterada")));
    }
}

// Fills the provider list of each server identity. A definition pairs a master query with its
// detail queries and, in its last member, names a column and the counter that numbers it; those
// counter names are the ones garanteContador prepares in the demo seed, so a rename has to be made
// in both places.
void registraProvidersFrota(appserver::DbService &db)
{
    using db::DetailDef;
    using db::ProviderDef;
    namespace ident = remote::identity;
    auto add = [&](const remote::ServerIdentity &id, ProviderDef def) { db.providers(identidadeFrota(id)).add(std::move(def)); };

    // The detail is tied to its master by the pair of names: the :CnpjCpf of this query takes the
    // CnpjCpf of the driver or owner being read.
    const DetailDef observacoes{s("SQLDataSet_MotoristaObservacao"), s("Select * from MotoristaObservacao where CnpjCpf=:CnpjCpf order by Linha"),
                                {{s("CnpjCpf"), s("CnpjCpf")}}, {}};
    // The numbered column here is Linha, which belongs to the detail table and not to the master,
    // so the counter carries the detail's name.
    add(ident::Operacional, ProviderDef{s("DataSetProvider_MotoristaProprietario"), s("Select * from MOTORISTAPROPRIETARIO"), true, false,
                                        {observacoes}, {{s("Linha"), s("MotoristaObservacao")}}});

    const DetailDef historico{s("SQLDataSet_VeiculoHistorico"),
                              s("Select * from VeiculoHistorico where Placa=:Placa order by DataEHoraDaObs, LinhaDeObservacao"),
                              {{s("Placa"), s("Placa")}}, {}};
    // Kept in a variable, unlike its neighbours, because the write check has to be set before the
    // definition is handed to `add`.
    ProviderDef veiculo{s("DataSetProvider_Veiculo"), s("Select * from VEICULO"), true, false, {historico},
                        {{s("LinhaDeObservacao"), s("VeiculoHistorico")}}};
    veiculo.checkWrite = historicoSoDoAutor;
    add(ident::Operacional, veiculo);
    // The same function is also registered against the table itself, so the history rule is not
    // tied to DataSetProvider_Veiculo alone.
    db.addTableRule({{s("VeiculoHistorico")}, historicoSoDoAutor});
    // The advanced search reads the same history; its list never goes back.
    add(ident::Comercial, ProviderDef{s("DataSetProvider_VeiculoConsulta"), s("Select * from VEICULO"), true, true, {historico}, {}});

    add(ident::Operacional, ProviderDef{s("DataSetProvider_VeiculoTipo"), s("Select * from VEICULOTIPO"), true, false, {},
                                        {{s("Tipo"), s("VeiculoTipo")}}});
    add(ident::Operacional, ProviderDef{s("DataSetProvider_VeiculoMarca"), s("Select * from VEICULOMARCA"), true, false, {},
                                        {{s("Marca"), s("VeiculoMarca")}}});
    add(ident::Operacional, ProviderDef{s("DataSetProvider_Filial"), s("Select Filial,Sigla from FILIAL"), false, true, {}, {}});

    add(ident::OperacionalCadastro, ProviderDef{s("DataSetProvider_VeiculoCheckList"), s("Select * from VeiculoCheckList"), true, false, {}, {}});
    // A check list is identified by branch and code together. Filtering by Codigo alone would mix
    // the items of list 1 of branch 01 with those of list 1 of any other branch.
    const DetailDef itens{s("SQLDataSet_ChkListItemCond"),
                          s("Select * from CheckListItemCondicao where Filial=:Filial and Codigo=:Codigo order by Condicao"),
                          {{s("Filial"), s("Filial")}, {s("Codigo"), s("Codigo")}}, {}};
    add(ident::OperacionalCadastro, ProviderDef{s("DataSetProvider_ChkList"), s("Select * from CheckList order by Filial, Codigo"), true, false,
                                                {itens}, {{s("Codigo"), s("CheckList")}}});
    add(ident::OperacionalCadastro, ProviderDef{s("DataSetProvider_ChkListCondicao"), s("Select * from CheckListCondicao"), false, false, {},
                                                {{s("Condicao"), s("CheckListCondicao")}}});
    add(ident::OperacionalCadastro, ProviderDef{s("DataSetProvider_ChkListEquipamento"), s("Select * from CheckListEquipamento"), false, false,
                                                {}, {{s("Equipamento"), s("CheckListEquipamento")}}});
    add(ident::OperacionalCadastro, ProviderDef{s("DataSetProvider_ChkListProduto"), s("Select * from CheckListProduto"), false, false, {},
                                                {{s("CodigoDoProduto"), s("CheckListProduto")}}});
    // An evaluation is keyed by branch, plate and date, so all three must match for its conditions
    // to be found; the same vehicle can be evaluated again on another date.
    const DetailDef condicoes{s("SQLDataSet_VeiculoAvaliacaoCond"),
                              s("Select * from VeiculoAvaliacaoCondicao where Filial=:Filial and Placa=:Placa and Data=:Data order by Condicao"),
                              {{s("Filial"), s("Filial")}, {s("Placa"), s("Placa")}, {s("Data"), s("Data")}}, {}};
    // The left join adds the branch's short name for display and keeps an evaluation in the list
    // even when its branch has no row in Filial; Sigla is then null.
    add(ident::OperacionalCadastro, ProviderDef{s("DataSetProvider_VeiculoAvaliacao"),
                                                s("select VA.*, Fil.Sigla from VeiculoAvaliacao VA left join Filial Fil on (Fil.Filial=VA.Filial)"),
                                                true, false, {condicoes}, {}});
}

double saldo(db::Connection &c, const QString &filial, const QString &produto)
{
    return c.scalar(s("Select Saldo from CHECKLISTPRODUTOESTOQUE where Filial=:F and CodigoDoProduto=:P"),
                    {textoFrota("F", filial), textoFrota("P", produto)}).toDouble();
}

// Creates the counter at zero when it does not exist, then raises it to `minimo` only if it stands
// lower. With a minimum of 4, a new counter goes from 0 to 4, while one already at 9 stays at 9,
// so codes given out earlier are not handed out again. Repeating the call changes nothing.
void garanteContador(db::Connection &c, const QString &nome, qint64 minimo)
{
    c.exec(s("Insert into Numeracao (Nome, Ultimo) Select :N, 0 where not exists (Select 1 from Numeracao where Nome=:N)"), {textoFrota("N", nome)});
    c.exec(s("Update Numeracao set Ultimo=:U where Nome=:N and Ultimo<:U"), {textoFrota("N", nome), Param{s("U"), minimo, FieldType::LargeInt}});
}

} // namespace

// The plate is trimmed before the lookup but otherwise compared as given. The answer comes from
// whether a value was found, so it does not depend on the rest of the vehicle's row.
bool VeiculoCadastrado(db::Connection &c, const QString &placa)
{
    return !c.scalar(s("Select Placa from VEICULO where Placa=:Placa"), {textoFrota("Placa", placa.trimmed())}).isNull();
}

// Rules of a movement: a positive quantity of a registered product between registered branches
// (never "FR", never the same on both ends); an exit never takes a branch below zero, checked
// and written by one conditional update so concurrent exits cannot both pass on the same stock.
// The balance row of a destination is created on its first entry.
QString MovimentaProduto(db::Connection &c, const QString &produto, const QString &origemDada, const QString &destinoDado, double quantidade,
                         const QString &referente, const QString &usuario, const QDateTime &quando)
{
    // Trimming comes first because the tests below compare texts: "01 " and "01" must count as the
    // same branch, and a blank one as not given.
    const QString origem = origemDada.trimmed();
    const QString destino = destinoDado.trimmed();
    // Written as a negated comparison so that NaN is refused too: every comparison with NaN is
    // false, so `quantidade <= 0` would let it through. Infinity passes the first test and is
    // stopped by the second.
    if (!(quantidade > 0) || !std::isfinite(quantidade))
        return s("Quantidade informada é invalida");
    if (origem.isEmpty() && destino.isEmpty())
        return s("Informe a filial de origem ou de destino");
    // Both ends empty has been answered above, so equality here means one real branch named twice.
    if (origem == destino)
        return s("Filial de origem e de destino não podem ser a mesma");
    // Ties the exit, the entry, the movement number and the movement row together, so an error
    // after the exit cannot leave stock taken from one branch without reaching the other. The
    // refusals below all return before any row has been changed.
    db::Transaction tx(c);
    if (c.scalar(s("Select CodigoDoProduto from CHECKLISTPRODUTO where CodigoDoProduto=:P"), {textoFrota("P", produto)}).isNull())
        return s("Produto não cadastrado");
    // An empty end is legitimate and skipped: with no origin the movement is a plain entry, with
    // no destination a plain exit.
    for (const QString &f : {origem, destino}) {
        if (f.isEmpty())
            continue;
        // "FR" is tested before the table is read, so it is refused even if FILIAL has a row with
        // that code.
        if (f == QLatin1String("FR") || c.scalar(s("Select Filial from FILIAL where Filial=:F"), {textoFrota("F", f)}).isNull())
            return s("Filial %1 não cadastrada").arg(f);
    }
    const Param q{s("Q"), quantidade, FieldType::Float};
    if (!origem.isEmpty()) {
        // The number of changed rows is the answer. With a balance of 10, an exit of 4 changes one
        // row and leaves 6; an exit of 12 fails the Saldo>=:Q condition and changes none. A branch
        // with no balance row for the product also gives zero and gets the same message. This runs
        // before the entry, so a refused exit has credited nobody.
        const qint64 n = c.exec(s("Update CHECKLISTPRODUTOESTOQUE set Saldo=Saldo-:Q where Filial=:F and CodigoDoProduto=:P and Saldo>=:Q"),
                                {q, textoFrota("F", origem), textoFrota("P", produto)});
        if (n == 0)
            return s("Quantidade informada é superior a existente no estoque");
    }
    // `excluded.Saldo` is the quantity this insert tried to write. An entry of 4 creates a balance
    // of 4 where there was no row and turns 6 into 10 where there was one, in a single statement,
    // so two simultaneous first entries add up. It needs a unique key on exactly (Filial,
    // CodigoDoProduto).
    if (!destino.isEmpty())
        c.exec(s("Insert into CHECKLISTPRODUTOESTOQUE (Filial, CodigoDoProduto, Saldo) values (:F, :P, :Q) "
                 "on conflict (Filial, CodigoDoProduto) do update set Saldo=CHECKLISTPRODUTOESTOQUE.Saldo+excluded.Saldo"),
               {q, textoFrota("F", destino), textoFrota("P", produto)});
    // The number is taken after all the checks, so a refused movement does not ask for one.
    const qint64 numero = db::nextNumber(c, s("CheckListProdutoMovimento"));
    // An open end is stored as NULL rather than as an empty text, which keeps it distinct from a
    // branch code. Referente and Usuario are cut to 100 and 15 characters without telling the
    // user.
    c.exec(s("Insert into CHECKLISTPRODUTOMOVIMENTO (Movimento, CodigoDoProduto, FilialOrigem, FilialDestino, Quantidade, Referente, DataHora, Usuario) "
             "values (:M, :P, :O, :D, :Q, :R, :H, :U)"),
           {Param{s("M"), numero, FieldType::LargeInt}, textoFrota("P", produto),
            Param{s("O"), origem.isEmpty() ? QVariant() : QVariant(origem), FieldType::String},
            Param{s("D"), destino.isEmpty() ? QVariant() : QVariant(destino), FieldType::String}, q, textoFrota("R", referente.left(100)), Param{s("H"), quando, FieldType::DateTime},
            textoFrota("U", usuario.left(15))});
    tx.commit();
    // The empty text is the success value; callers must read any other text as a refusal.
    return {};
}

// Runs at each server start that has a database, so each step has to be repeatable: inserts are
// guarded by their key, and counters are only raised. A demo row that was deleted therefore comes
// back at the next start, while an edited one keeps its changes.
void SemeiaFrotaDeDemonstracao(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // Each row gives its id, its parent's id, the title, the position in the menu and the form it
    // opens; 0160 is the group and opens none. The right on MovimentoProduto names
    // Form_MovimentacaoProduto just as row 0170 does, so those two texts must change together.
    SemeiaMenuOperacional(c, {
        {"0160", "0000", "Frota", "004", ""},
        {"0161", "0160", "Cadastro de Motorista-Proprietário-Veículos", "004.001", "Form_Motorista"},
        {"0162", "0160", "Tipos de Veículo", "004.002", "Form_VeiculoTipoCadastro"},
        {"0163", "0160", "Marcas de Veículo", "004.003", "Form_VeiculoMarcaCadastro"},
        {"0164", "0160", "Ficha de Motorista", "004.004", "Form_FichaMotorista"},
        {"0165", "0160", "Condições do Check-List", "004.005", "Form_CadastroCondicao"},
        {"0166", "0160", "Equipamentos do Check-List", "004.006", "Form_CadastroEquipamento"},
        {"0167", "0160", "Produtos do Check-List", "004.007", "Form_CadastroProduto"},
        {"0168", "0160", "Check List", "004.008", "Form_CheckList"},
        {"0169", "0160", "Preenchimento do check-list", "004.009", "Form_ChkListVeiculo"},
        {"0170", "0160", "Movimentação de Produto", "004.010", "Form_MovimentacaoProduto"},
        {"0171", "0160", "Saldos em estoque", "004.011", "Form_SaldosEmEstoque"},
        {"0172", "0160", "Relatório de Veículos", "004.012", "Form_RelatorioVeiculos"},
        {"0173", "0160", "Pesquisa Avançada de Veículo", "004.013", "Form_PesquisaVeiculo"},
        {"0174", "0160", "Relatório de Últimas Alterações", "004.014", "Form_AlteracaoVeiculo"},
    });

    const auto linha = [&](const char *sql) { c.exec(s(sql)); };
    // dates travel as dates, so the rows compare equal when a register sends them back
    const auto comData = [&](const char *sql, const char *nome, const QDate &d) {
        c.exec(s(sql), {Param{QString::fromLatin1(nome), QDateTime(d, QTime(0, 0)), FieldType::DateTime}});
    };
    linha("Insert into VeiculoTipo (Tipo, Descricao) Select '002', 'CAMINHAO TOCO' where not exists (Select 1 from VeiculoTipo where Tipo='002')");
    linha("Insert into VeiculoTipo (Tipo, Descricao) Select '003', 'CARRETA' where not exists (Select 1 from VeiculoTipo where Tipo='003')");
    linha("Insert into VeiculoTipo (Tipo, Descricao) Select '004', 'VAN' where not exists (Select 1 from VeiculoTipo where Tipo='004')");
    linha("Insert into VeiculoMarca (Marca, Descricao) Select '001', 'TRAMONTA' where not exists (Select 1 from VeiculoMarca where Marca='001')");
    linha("Insert into VeiculoMarca (Marca, Descricao) Select '002', 'VELARIS' where not exists (Select 1 from VeiculoMarca where Marca='002')");
    // This person is registered as AMBOS and the next one as MOTORISTA; the first vehicle below is
    // driven by one and the second by the other. People, types and brands are inserted ahead of
    // the vehicles that refer to them.
    comData("Insert into MotoristaProprietario (CnpjCpf, ProprietarioMotoristaAmbos, Nome, Cidade, Uf, Ativo, Telefone, Cnh, ValidadeDaCnh, Agregado) "
          "Select '111.444.777-35', 'AMBOS', 'JOSE DA SILVA', 'SAO PAULO', 'SP', 'SIM', '(11)99999-0001', '01234567890', :D1, 'SIM' "
          "where not exists (Select 1 from MotoristaProprietario where CnpjCpf='111.444.777-35')", "D1", QDate(2028, 5, 31));
    comData("Insert into MotoristaProprietario (CnpjCpf, ProprietarioMotoristaAmbos, Nome, Cidade, Uf, Ativo, Telefone, Cnh, ValidadeDaCnh, Agregado) "
          "Select '123.456.789-09', 'MOTORISTA', 'ANTONIO PEREIRA', 'CAMPINAS', 'SP', 'SIM', '(19)98888-0002', '09876543210', :D2, 'NAO' "
          "where not exists (Select 1 from MotoristaProprietario where CnpjCpf='123.456.789-09')", "D2", QDate(2026, 1, 31));
    // a company owner's state registration goes into the MDF-e (the layout requires it)
    linha("Insert into MotoristaProprietario (CnpjCpf, ProprietarioMotoristaAmbos, Nome, Cidade, Uf, Ativo, Agregado, IE) "
          "Select '11.444.777/0001-61', 'PROPRIETARIO', 'TRANSPORTES MODELO LTDA', 'SAO PAULO', 'SP', 'SIM', 'SIM', '110.042.490.114' "
          "where not exists (Select 1 from MotoristaProprietario where CnpjCpf='11.444.777/0001-61')");
    // The insert above leaves an existing company row alone, so one seeded without the state
    // registration gets it here. A registration already filled in is kept.
    linha("Update MotoristaProprietario set IE='110.042.490.114' where CnpjCpf='11.444.777/0001-61' and (IE is Null or IE='')");
    // Refers by code to brand 001, type 002 and the owner and driver seeded above; changing one of
    // those keys means changing it here too.
    comData("Insert into Veiculo (Placa, Marca, Tipo, Proprietario, Motorista, Ano, Cor, Cidade, Uf, VencimentoDocumento, EntregaColeta, "
          "FilialEntregaColeta, VeiculoAtivo, TitularRPA, ProprioParticular, QuatidadeDeEixos, SituacaoGeralDoVeiculo, Rastreado) "
          "Select 'ABC-1234', '001', '002', '11.444.777/0001-61', '111.444.777-35', '2019', 'BRANCO', 'SAO PAULO', 'SP', :D3, 'SIM', "
          "'01', 'SIM', 'MOTORISTA', 'PARTICULAR', 2, 'BOA', 'SIM' where not exists (Select 1 from Veiculo where Placa='ABC-1234')", "D3", QDate(2027, 3, 31));
    comData("Insert into Veiculo (Placa, Marca, Tipo, Proprietario, Motorista, Ano, Cor, Cidade, Uf, VencimentoDocumento, EntregaColeta, "
          "FilialEntregaColeta, VeiculoAtivo, TitularRPA, ProprioParticular, QuatidadeDeEixos, SituacaoGeralDoVeiculo, Rastreado) "
          "Select 'BRA2E19', '002', '003', '11.444.777/0001-61', '123.456.789-09', '2023', 'AZUL', 'CAMPINAS', 'SP', :D4, 'SIM', "
          "'02', 'SIM', 'PROPRIETARIO', 'PROPRIO', 5, 'OTIMA', 'NAO' where not exists (Select 1 from Veiculo where Placa='BRA2E19')", "D4", QDate(2026, 10, 31));
    linha("Insert into CheckListCondicao (Condicao, Descricao) Select 1, 'PNEUS' where not exists (Select 1 from CheckListCondicao where Condicao=1)");
    linha("Insert into CheckListCondicao (Condicao, Descricao) Select 2, 'FREIOS' where not exists (Select 1 from CheckListCondicao where Condicao=2)");
    linha("Insert into CheckListCondicao (Condicao, Descricao) Select 3, 'LIMPEZA DA CABINE' where not exists (Select 1 from CheckListCondicao where Condicao=3)");
    linha("Insert into CheckList (Filial, Codigo, Descricao) Select '01', 1, 'CHECK-LIST PADRAO' where not exists (Select 1 from CheckList where Filial='01' and Codigo=1)");
    // Each item repeats the description of its condition instead of only pointing to it, so a text
    // changed in the seeded conditions has to be changed in these rows as well.
    linha("Insert into CheckListItemCondicao (Filial, Codigo, Condicao, Descricao, Reprova) Select '01', 1, 1, 'PNEUS', 'SIM' "
          "where not exists (Select 1 from CheckListItemCondicao where Filial='01' and Codigo=1 and Condicao=1)");
    linha("Insert into CheckListItemCondicao (Filial, Codigo, Condicao, Descricao, Reprova) Select '01', 1, 2, 'FREIOS', 'SIM' "
          "where not exists (Select 1 from CheckListItemCondicao where Filial='01' and Codigo=1 and Condicao=2)");
    linha("Insert into CheckListItemCondicao (Filial, Codigo, Condicao, Descricao, Reprova) Select '01', 1, 3, 'LIMPEZA DA CABINE', 'NAO' "
          "where not exists (Select 1 from CheckListItemCondicao where Filial='01' and Codigo=1 and Condicao=3)");
    linha("Insert into CheckListProduto (CodigoDoProduto, Descricao, Valor) Select '000001', 'EXTINTOR DE INCENDIO', 85.5 "
          "where not exists (Select 1 from CheckListProduto where CodigoDoProduto='000001')");
    linha("Insert into CheckListProduto (CodigoDoProduto, Descricao, Valor) Select '000002', 'TRIANGULO DE SINALIZACAO', 32 "
          "where not exists (Select 1 from CheckListProduto where CodigoDoProduto='000002')");
    // The opening balance is written directly, with no movement row behind it, so the movements
    // alone do not add up to the stock. It is set only when the row does not exist; later exits
    // and entries survive a restart.
    linha("Insert into CHECKLISTPRODUTOESTOQUE (Filial, CodigoDoProduto, Saldo) Select '01', '000001', 10 "
          "where not exists (Select 1 from CHECKLISTPRODUTOESTOQUE where Filial='01' and CodigoDoProduto='000001')");
    // Each minimum is the highest code seeded above for that register: types end at 004, brands at
    // 002, conditions at 3, check lists at 1 and products at 000002. Without this the first code
    // handed out could collide with a demo row. Seeding a higher code means raising its minimum
    // here.
    garanteContador(c, s("VeiculoTipo"), 4);
    garanteContador(c, s("VeiculoMarca"), 2);
    garanteContador(c, s("CheckListCondicao"), 3);
    garanteContador(c, s("CheckList"), 1);
    garanteContador(c, s("CheckListProduto"), 2);
    tx.commit();
}

namespace {

void registraServidorFrota(appserver::Server &server, appserver::DbService *database)
{
    // Without a database the providers and the demo seed are skipped, but the remote methods below
    // are still registered.
    if (database) {
        registraProvidersFrota(*database);
        auto c = database->database().connect();
        SemeiaFrotaDeDemonstracao(*c);
    }
    auto &m = server.methods();
    namespace ident = remote::identity;
    using appserver::MethodRight;
    // True when a driver/owner row has this key; the key comes back as it was sent.
    m.add(identidadeFrota(ident::Licenca), s("ExisteMotoristaProprietario"), MethodRight::anyUser(), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The key is compared exactly as received, punctuation included and without trimming, so
        // "11144477735" does not find "111.444.777-35".
        return QVariant(!ctx.db().scalar(s("Select CnpjCpf from MOTORISTAPROPRIETARIO where CnpjCpf=:K"), {textoFrota("K", a.text(0))}).isNull());
    });
    // Hands out the same clock that stamps the stock movements, so a workstation can use the
    // server's time instead of its own.
    m.add(identidadeFrota(ident::Coleta), s("DataEHoraDoServidor"), MethodRight::anyUser(),
          [](appserver::CallContext &ctx, appserver::CallArgs &) { return QVariant(ctx.clock().now()); });
    m.add(identidadeFrota(ident::Operacional), s("VerificaVeiculo"), MethodRight::anyUser(), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return QVariant(VeiculoCadastrado(ctx.db(), a.text(0)));
    });
    // The other methods here only read and are open to any user; this one writes stock and is
    // bound to the menu row of its screen.
    m.add(identidadeFrota(ident::OperacionalCadastro), s("MovimentoProduto"), MethodRight::menu({s("Form_MovimentacaoProduto")}), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The client sends product, origin, destination, quantity and reference, in that order.
        // Login and time come from the session and the server's clock, so a client cannot record a
        // movement under another name or date. A quantity that is not a number converts to 0 and
        // is turned down by the quantity test.
        return QVariant(MovimentaProduto(ctx.db(), a.text(0), a.text(1), a.text(2), a.value(3).toDouble(), a.text(4),
                                         ctx.session().user().login, ctx.clock().now()));
    });
}

} // namespace

} // namespace cv::registers::server

// The registering function sits in an unnamed namespace, so it can be named only from within this
// source file; this line has to stay here.
CV_SERVER_MODULE(registers_frota, cv::registers::server::registraServidorFrota)
