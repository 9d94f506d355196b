/*
 * Builds the SQL and parameters of two fleet reports, lays their rows out on a text job, and works
 * out where one vehicle stands. The packet a query returns goes to the matching print function,
 * which reads columns by name, so the aliases in the SQL and the names in the layout must agree.
 * Both layouts keep their own line counter, start a new page once it passes 60 and redraw the
 * heading there. CalculaSituacao works differently: it runs its own queries on the connection it
 * is given.
 */
#include "registers/RelatoriosFrota.h"

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/print/TextJob.h"
#include "registers/Comum.h"
#include "registers/RegrasFrota.h"

namespace cv::registers {

using data::DataPacket;
using data::Param;

namespace {

// Reads one row's columns by name as printable text. It holds only references, so the packet and
// the row must outlive it; both print loops build a new one for each row.
struct LinhaDoRelatorio {
    const DataPacket &p;
    const data::Row &r;
    QString operator()(const char *campo) const
    {
        const int i = p.indexOf(QString::fromLatin1(campo));
        // A column the query did not return prints as blank.
        if (i < 0)
            return {};
        const QVariant v = r.value(i);
        // Written with seconds, 19 characters: in the departures layout a change date at column 52
        // ends at 70, before the user at 73.
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return v.toString().trimmed();
    }
};

// Skips blank parts so that a missing piece leaves no double space: "RUA", "", "12" becomes "RUA
// 12".
QString juntaPartes(const QStringList &partes)
{
    QStringList l;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            l << p.trimmed();
    return l.join(u' ');
}

} // namespace

// Every ordering starts with FilialEntregaColeta because ImprimeRelatorioVeiculos prints a branch
// heading whenever that value changes between rows; without it, headings would repeat.
QString SqlRelatorioVeiculos(int ordenacao)
{
    static const char *const ordens[] = {" Order By V.FilialEntregaColeta,V.Placa ", " Order By V.FilialEntregaColeta, NomeMot, Tipo ",
                                         " Order By V.FilialEntregaColeta, Tipo, NomeMot"};
    // The left joins keep vehicles that have no brand, type, driver or owner record. Both filters
    // use like, so binding % accepts any non-null value. qBound keeps the index inside the array:
    // -1 gives the first ordering, 5 the last.
    return QStringLiteral(
               "Select V.Placa, V.Proprietario, V.Motorista, V.Ano, VM.Descricao Marca, VT.Descricao Tipo, M.Nome NomeMot,  M.TipoDeEndereco TipoEndMot, "
               "M.Endereco EndMot, M.Numero NumMot, M.Cidade CidMot, M.Uf UfMot, M.Telefone FoneMot,M.Celular CelMot ,  M.Cnh CnhMot, "
               "M.FilialResponsavel FilialMot, P.Nome NomeProp, P.FilialResponsavel FilialProp, V.FilialEntregaColeta  From Veiculo V  "
               "Left Join VeiculoMarca VM on (VM.Marca=V.Marca)  Left Join VeiculoTipo VT on (VT.Tipo=V.Tipo)  Left Join MotoristaProprietario M "
               "on (M.CnpjCpf=V.Motorista)  Left Join MotoristaProprietario P on (P.CnpjCpf=V.Proprietario)  Where V.FilialEntregaColeta like "
               ":Filial and V.VeiculoAtivo like :VeiculoAtivo ")
        + QLatin1String(ordens[qBound(0, ordenacao, 2)]);
}

void ImprimeRelatorioVeiculos(print::TextJob &job, const DataPacket &veiculos, const OpcoesRelatorioVeiculos &o,
                              const std::function<void(int)> &progresso)
{
    const QString regua(133, u'-');
    const int corpo = o.sintetico ? 7 : 9;
    // Takes the page number from the job, so on a page break it has to run after newPage.
    const auto cabecalho = [&] {
        job.print(1, 1, o.dataHora);
        job.printCentered(1, 68, QStringLiteral("RELATORIO DE VEICULOS"));
        job.printRight(1, 134, QStringLiteral("Pagina: ") + QString::number(job.currentPage()), print::RightEdge::EndsBefore);
        job.printCentered(2, 68, QStringLiteral("ORDENADO POR ") + o.ordenacao);
        job.print(4, 1, regua);
        job.print(5, 1, QStringLiteral("PLACA      TIPO         MARCA          ANO   CPF MOTORISTA   NOME MOTORISTA               FONE MOTORISTA      CEL MOTORISTA"));
        job.print(6, 1, regua);
        if (!o.sintetico) {
            job.print(7, 1, QStringLiteral("ENDERECO MOTORISTA                                 CNH                  CPF PROPRIETARIO        NOME PROPRIETARIO"));
            job.print(8, 1, regua);
        }
    };
    cabecalho();
    int lin = corpo;
    QString filial;
    // Forces the branch line for the first row, whose branch may be empty and so equal to the
    // initial filial.
    bool primeira = true;
    int impressas = 0;
    for (const data::Row &r : veiculos.rows) {
        const LinhaDoRelatorio l{veiculos, r};
        if (progresso)
            progresso(++impressas);
        if (primeira || l("FilialEntregaColeta") != filial) {
            primeira = false;
            filial = l("FilialEntregaColeta");
            if (lin > 60) {
                job.newPage();
                cabecalho();
                lin = corpo;
            }
            job.print(lin, 1, QStringLiteral("Filial:  ") + filial);
            lin += 2;
        }
        if (lin > 60) {
            job.newPage();
            cabecalho();
            lin = corpo;
            job.print(lin, 1, QStringLiteral("Filial:  ") + filial);
            lin += 2;
        }
        // left() keeps long text out of the next column: the driver's name at 62 stops at 86,
        // before the phone at 91.
        job.print(lin, 1, l("Placa").left(8));
        job.print(lin, 12, l("Tipo").left(11));
        job.print(lin, 25, l("Marca").left(10));
        job.print(lin, 40, l("Ano").left(4));
        job.print(lin, 46, l("Motorista"));
        job.print(lin, 62, l("NomeMot").left(25));
        job.print(lin, 91, l("FoneMot").left(14));
        job.print(lin, 111, l("CelMot").left(14));
        if (o.sintetico) {
            lin += 1;
            continue;
        }
        job.print(lin + 1, 1, juntaPartes({l("TipoEndMot"), l("EndMot"), l("NumMot")}).left(48));
        job.print(lin + 1, 52, l("CnhMot").left(19));
        job.print(lin + 1, 73, l("Proprietario"));
        job.print(lin + 1, 97, l("NomeProp").left(35));
        lin += 3;
    }
    // With no rows, this rule still prints, right under the heading.
    job.print(lin, 1, regua);
}

// Counts the delivery lists of the period for each plate. The plain columns selected beside
// Count(*) are all repeated in the group by, so a new column has to go into both. The quantity
// ordering is ascending: vehicles with the fewest departures come first.
QString SqlRelatorioSaidas(int ordenacao, int tipo, int ativo)
{
    QString sql = QStringLiteral(
        "Select V.UltimaAlteracao UltimaAlteracaoV,V.Usuario UsuarioV ,MP.UltimaAlteracao UltimaAlteracaoM,MP.Usuario UsuarioM, RE.Placa, "
        "V.Motorista,V.VeiculoAtivo,V.ProprioParticular,MP.Nome,MP.Telefone,Mp.Celular, VT.Descricao DescricaoTipo, VM.Descricao DescricaoMarca,"
        "Count(*) QtdeSaida from RelacaoDeEntrega RE left join Veiculo V on (RE.Placa=V.Placa) left join MotoristaProprietario MP on "
        "(V.Motorista=MP.CnpjCpf) left join VeiculoTipo VT on (V.Tipo=VT.Tipo) left join VeiculoMarca VM on (V.Marca=VM.Marca) where "
        "RE.Emissao>=:EmissaoInicio and RE.Emissao<=:EmissanFim and RE.Situacao=:Situacao ");
    sql += CondicoesDeSaidas(tipo, ativo);
    sql += QStringLiteral(" group by V.UltimaAlteracao,V.Usuario,MP.UltimaAlteracao,MP.Usuario,RE.Placa,V.Motorista,V.VeiculoAtivo,V.ProprioParticular,"
                          "MP.Nome,MP.Telefone,Mp.Celular,VT.Descricao, VM.Descricao ");
    static const char *const ordens[] = {" Order by QtdeSaida ", " Order by MP.Nome ", " Order by RE.Placa "};
    return sql + QLatin1String(ordens[qBound(0, ordenacao, 2)]);
}

// Each condition starts with "and", so the text must follow an existing where and come before any
// group by. Values other than 0 and 1 add nothing. ParametrosDeSaidas makes the same tests; change
// them together, or a placeholder is left without its parameter.
QString CondicoesDeSaidas(int tipo, int ativo)
{
    QString sql;
    if (tipo == 0 || tipo == 1)
        sql += QStringLiteral(" and V.ProprioParticular=:ProprioParticular ");
    if (ativo == 0 || ativo == 1)
        sql += QStringLiteral(" and V.VeiculoAtivo=:VeiculoAtivo ");
    return sql;
}

// The names must match the placeholders in SqlRelatorioSaidas exactly, EmissanFim included. The
// end is 23:59:59.999, so a list issued at 18:30 on the final day still counts.
data::Params ParametrosDeSaidas(const QDate &inicio, const QDate &fim, const QStringList &situacoes, int tipo, int ativo)
{
    data::Params p{Param{QStringLiteral("EmissaoInicio"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime},
                   Param{QStringLiteral("EmissanFim"), QDateTime(fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime}};
    // Two states become Situacao and Situacao2: the first carries no number, so it also fits a
    // query that takes a single state.
    for (qsizetype i = 0; i < situacoes.size(); ++i)
        p.append(Param{i == 0 ? QStringLiteral("Situacao") : QStringLiteral("Situacao%1").arg(i + 1), situacoes[i]});
    if (tipo == 0 || tipo == 1)
        p.append(Param{QStringLiteral("ProprioParticular"), tipo == 0 ? QStringLiteral("PROPRIO") : QStringLiteral("PARTICULAR")});
    if (ativo == 0 || ativo == 1)
        p.append(Param{QStringLiteral("VeiculoAtivo"), ativo == 0 ? QStringLiteral("SIM") : QStringLiteral("NAO")});
    return p;
}

void CabecalhoDeSaidas(print::TextJob &job, const OpcoesRelatorioSaidas &o, const QString &titulo, const QString &rotuloDaPagina,
                       int colunaDaPagina, int estilo)
{
    job.print(1, 1, o.razaoSocial.trimmed(), estilo);
    job.print(1, 40, titulo, estilo);
    job.print(1, colunaDaPagina, rotuloDaPagina, estilo);
    // Zero-padded to three digits: page 7 prints as 007, in columns 130 to 132.
    job.print(1, 130, QStringLiteral("%1").arg(job.currentPage(), 3, 10, QLatin1Char('0')), estilo);
    job.print(2, 1, o.endereco);
    job.print(2, 40, QStringLiteral("ORDE DE SAIDA - ") + o.ordenacao, estilo);
    job.print(3, 1, o.cidadeUf);
    job.print(3, 40, QStringLiteral("TIPO DE VEICULO - ") + o.tipoDeVeiculo, estilo);
    job.print(3, 99, QStringLiteral("PERIODO -  ") + o.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" A ")
                         + o.fim.toString(QStringLiteral("dd/MM/yyyy")), estilo);
    job.print(4, 1, QString(132, u'-'), estilo);
}

void ImprimeRelatorioSaidas(print::TextJob &job, const DataPacket &saidas, const OpcoesRelatorioSaidas &o,
                            const std::function<void(int)> &progresso)
{
    const QString regua(132, u'-');
    const auto cabecalho = [&] {
        CabecalhoDeSaidas(job, o, QStringLiteral("RELATÓRIO QUANTIDADE DE SAIDA POR VEICULO - ENTREGAS (RE)"),
                          QStringLiteral("PAGINA........: "), 107, 0);
        job.print(5, 52, QStringLiteral("VEICULO"));
        job.print(5, 88, QStringLiteral("MOTORISTA"));
        job.print(6, 1, QStringLiteral("PLACA     CPF            MOTORISTA                 ALTERACAO            USUARIO         ALTERACAO            USUARIO          SAIDAS"));
        job.print(7, 1, regua);
    };
    cabecalho();
    int lin = 8;
    int impressas = 0;
    for (const data::Row &r : saidas.rows) {
        const LinhaDoRelatorio l{saidas, r};
        if (progresso)
            progresso(++impressas);
        if (lin > 60) {
            job.newPage();
            cabecalho();
            lin = 8;
        }
        job.print(lin, 1, l("Placa"));
        job.print(lin, 11, l("Motorista"));
        job.print(lin, 26, l("Nome").left(24));
        job.print(lin, 52, l("UltimaAlteracaoV"));
        job.print(lin, 73, l("UsuarioV"));
        job.print(lin, 88, l("UltimaAlteracaoM"));
        job.print(lin, 109, l("UsuarioM"));
        job.printRight(lin, 133, QStringLiteral("%1").arg(l("QtdeSaida").toInt(), 4), print::RightEdge::EndsBefore);
        ++lin;
    }
    job.print(lin, 1, regua);
}

// Finds the latest list, counts the departures, counts the list's contents if it is printed, and
// passes the figures to StatusDoVeiculo. Latest means the highest RelacaoDeEntrega, not the newest
// Emissao.
SituacaoDoVeiculo CalculaSituacao(data::ProviderConnection *c, const QString &placa, const QString &veiculoAtivo, const QDate &desde)
{
    SituacaoDoVeiculo s;
    const Param cancelada{QStringLiteral("Cancelada"), QStringLiteral("CANCELADA")};
    const Param aguardando{QStringLiteral("Aguardando"), QStringLiteral("AGUARDANDO IMPRESSAO")};
    const Param pPlaca{QStringLiteral("Placa"), placa};
    const DataPacket ultima = consulta(c,
                                       QStringLiteral("Select Filial,Serie,RelacaoDeEntrega,Emissao, Situacao from RelacaoDeEntrega where "
                                                      "Situacao<>:Cancelada and Situacao<>:Aguardando and Placa=:Placa order by RelacaoDeEntrega Desc "
                                                      "LIMIT 1"),
                                       {cancelada, aguardando, pPlaca});
    UltimaRelacao u;
    if (!ultima.rows.isEmpty()) {
        // Read by position, so the select order above matters: 0 Filial, 1 Serie, 2
        // RelacaoDeEntrega, 3 Emissao, 4 Situacao.
        const data::Row &r = ultima.rows.first();
        u.existe = true;
        u.situacao = r.value(4).toString();
        s.filial = r.value(0).toString().trimmed();
        s.serie = r.value(1).toString().trimmed();
        s.relacaoDeEntrega = r.value(2).toString().trimmed();
        const QVariant e = r.value(3);
        s.emissao = e.toDate().isValid() ? e.toDate().toString(QStringLiteral("dd/MM/yyyy")) : e.toString();
        // Needed only when a latest list exists: both queries exclude the same states, so without
        // one the count could only be the 0 that qtdeSaidas already holds.
        s.qtdeSaidas = consulta(c,
                                QStringLiteral("Select count(*) Qtde from RelacaoDeEntrega where Placa=:Placa and Emissao>=:Emissao and "
                                               "Situacao<>:Cancelada and Situacao<>:Aguardando"),
                                {pPlaca, Param{QStringLiteral("Emissao"), QDateTime(desde, QTime(0, 0)), data::FieldType::DateTime}, cancelada,
                                 aguardando})
                           .rows.value(0)
                           .value(0)
                           .toInt();
        if (u.situacao.trimmed() == QLatin1String("DOCUMENTO IMPRESSO")) {
            // Uses the row's raw values, not the trimmed copies in s, so the key stays as the
            // table returned it.
            const data::Params chave{Param{QStringLiteral("Filial"), r.value(0)}, Param{QStringLiteral("Serie"), r.value(1)},
                                     Param{QStringLiteral("RelacaoDeEntrega"), r.value(2)}};
            const auto conta = [&](const char *sql) {
                return consulta(c, QString::fromLatin1(sql), chave).rows.value(0).value(0).toInt();
            };
            // Every query that appends this clause must call its list table R. The QByteArray
            // temporaries live until conta returns, so the constData pointers stay valid during
            // the call.
            const char *lista = " where R.Filial=:Filial and R.Serie=:Serie and R.RelacaoDeEntrega=:RelacaoDeEntrega";
            u.conhecimentos = conta(QByteArray("Select count(*) from RelacaoDeEntregaConhecimento R").append(lista).constData());
            u.coletas = conta(QByteArray("Select count(*) from RelacaoDeEntregaColeta R").append(lista).constData());
            // The join and the date test leave only entries already delivered: with 5 on the list
            // and 3 dated, conhecimentos is 5 and this is 3.
            u.conhecimentosEntregues = conta(QByteArray("Select count(*) from RelacaoDeEntregaConhecimento R join Conhecimento C on "
                                                        "(C.FilialLancamento=R.FilialLancamento and C.Controle=R.Controle)")
                                                 .append(lista)
                                                 .append(" and not C.DataDeEntrega is null")
                                                 .constData());
            u.coletasFeitas = conta(QByteArray("Select count(*) from RelacaoDeEntregaColeta R join Coleta C on (C.FilialLancamento=R.FilialLancamento "
                                               "and C.Controle=R.Controle)")
                                        .append(lista)
                                        .append(" and not C.DataDaColeta is null")
                                        .constData());
        }
    }
    s.status = StatusDoVeiculo(u, veiculoAtivo);
    return s;
}

} // namespace cv::registers
