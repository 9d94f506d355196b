/*
 * Builds the SQL for two departure reports over RelacaoDeEntrega and lays the fetched rows out on
 * fixed-pitch text pages. The caller runs what selecao returns, opens a job with configuracao and
 * hands both the packet and the job to imprime. Columns are read by name, so the select lists and
 * the layout have to change together. The 66 by 132 page set in configuracao is what the fixed
 * print columns and the page-break limit count on. No state is kept between calls.
 */
#include "delivery/reports/Saidas.h"

#include "platform/data/DataPacket.h"
#include "platform/text/DateFormat.h"

namespace cv::delivery::saidas {

namespace {

// Gives a column's value as printable text. A column absent from the packet yields an empty string
// instead of an error, so a name that differs from the select list shows up as a blank column on
// paper.
QString campoDaSaida(const data::DataPacket &p, const data::Row &r, const char *nome)
{
    const int i = p.indexOf(QLatin1String(nome));
    if (i < 0)
        return {};
    const QVariant v = r.value(i);
    // Date-times are caught before the general conversion because QVariant would turn them into
    // ISO text.
    if (v.typeId() == QMetaType::QDateTime)
        return text::dateTimeToStr(v.toDateTime());
    return v.toString().trimmed();
}

// Cuts the telephone to largura characters but appends the mobile number whole. The hyphen is
// printed even when both numbers are empty.
QString telefones(const data::DataPacket &p, const data::Row &r, int largura)
{
    return campoDaSaida(p, r, "Telefone").left(largura) + u'-' + campoDaSaida(p, r, "Celular");
}

} // namespace

// Puts fixed SQL, the conditions from CondicoesDeSaidas and an ordering together, next to the
// values those conditions need. The text and the parameters are built by separate helpers, so both
// must receive the same tipo and activity code. Both ends of the period are inclusive.
eficiencia::Selecao selecao(Relatorio r, int ordem, int tipo, int ativo, const QDate &inicio, const QDate &fim)
{
    if (r == Relatorio::PorRelacao) {
        // Indexed by ordem after clamping, so the upper bound given to qBound must follow the
        // array's length. An ordem of -1, as from a combo with no selection, sorts by plate, and 7
        // sorts by emission.
        static const char *const ordens[] = {" Order by RE.Placa ", " Order by MP.Nome ", " Order by RE.RelacaoDeEntrega ",
                                             " Order by RE.Emissao "};
        // The left joins by themselves keep a list whose driver or vehicle has no record; its
        // name, telephones and vehicle kind then print blank. The ativo argument is not used in
        // this branch: -1 goes to both helpers instead.
        return {QStringLiteral("Select RE.Emissao,RE.Filial,RE.Serie,RE.RelacaoDeEntrega,RE.Placa,RE.Motorista,MP.Nome, MP.Telefone,"
                               " MP.Celular, V.ProprioParticular from RelacaoDeEntrega RE left join MotoristaProprietario MP on"
                               " (RE.Motorista=MP.CnpjCpf) left join Veiculo V on (V.Placa=RE.Placa) where RE.Emissao>=:EmissaoInicio"
                               " and RE.Emissao<=:EmissanFim and (RE.Situacao=:Situacao or RE.Situacao=:Situacao2)")
                    + registers::CondicoesDeSaidas(tipo, -1) + QLatin1String(ordens[qBound(0, ordem, 3)])
                    + QStringLiteral(", RE.Filial, RE.Serie, RE.RelacaoDeEntrega"),
                registers::ParametrosDeSaidas(inicio, fim, {QStringLiteral("DOCUMENTO IMPRESSO"), QStringLiteral("BAIXADA")}, tipo, -1)};
    }
    static const char *const ordens[] = {" Order by QtdeSaida ", " Order by MP.Nome ", " Order by RE.Placa "};
    // Count(*) counts joined rows, so it equals the departures as long as each join finds at most
    // one match. A column added to the select list must also go into the group by. The driver here
    // is the one on the vehicle's record, V.Motorista, whereas the list report takes the driver of
    // the delivery list itself.
    return {QStringLiteral("Select RE.Placa, V.Motorista, V.VeiculoAtivo, V.ProprioParticular, MP.Nome, MP.Telefone, MP.Celular,"
                           " VT.Descricao DescricaoTipo, VM.Descricao DescricaoMarca, Count(*) QtdeSaida from RelacaoDeEntrega RE"
                           " left join Veiculo V on (RE.Placa=V.Placa) left join MotoristaProprietario MP on (V.Motorista=MP.CnpjCpf)"
                           " left join VeiculoTipo VT on (V.Tipo=VT.Tipo) left join VeiculoMarca VM on (V.Marca=VM.Marca) where"
                           " RE.Emissao>=:EmissaoInicio and RE.Emissao<=:EmissanFim and RE.Situacao=:Situacao ")
                + registers::CondicoesDeSaidas(tipo, ativo)
                + QStringLiteral(" group by RE.Placa,V.Motorista,V.VeiculoAtivo,V.ProprioParticular,MP.Nome,MP.Telefone,Mp.Celular,"
                                 "VT.Descricao, VM.Descricao ")
                + QLatin1String(ordens[qBound(0, ordem, 2)]) + QStringLiteral(", RE.Placa"),
            registers::ParametrosDeSaidas(inicio, fim, {QStringLiteral("DOCUMENTO IMPRESSO")}, tipo, ativo)};
}

print::TextSettings configuracao(Relatorio r, bool emArquivo)
{
    print::TextSettings s;
    s.pitch = print::Pitch::S17cpp;
    s.lpi = print::LinesPerInch::Seis;
    s.lines = 66;
    s.columns = 132;
    s.useSpooler = true;
    s.testPort = false;
    s.preview.enabled = true;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.showRead = false;
    // The file flag matters for the vehicle count alone; the list report gets Grafico even when
    // emArquivo is true.
    s.printer = r == Relatorio::PorVeiculo && emArquivo ? print::PrinterModel::Epson : print::PrinterModel::Grafico;
    if (r == Relatorio::PorRelacao) {
        s.preview.caption = s.title = QString::fromUtf8("Visualização Relatório de Saída - RE");
    } else {
        s.preview.caption = QString::fromUtf8("Relatório quantidade de Saída de Veículo no Período - Entregas (RE)");
        s.title = QString::fromUtf8("Relatório de Quantidade de Saída de Veículo no Período - Entregas (RE)");
    }
    return s;
}

// Compares in exact upper case after trimming: " PARTICULAR " gives "AGREGADO", while "Proprio"
// gives an empty string.
QString tipoDoVeiculo(const QString &proprioParticular)
{
    const QString t = proprioParticular.trimmed();
    if (t == QLatin1String("PROPRIO"))
        return QStringLiteral("PROPRIO");
    if (t == QLatin1String("PARTICULAR"))
        return QStringLiteral("AGREGADO");
    return {};
}

// Writes into a job that the caller has opened and will close. An empty packet still produces a
// heading and the closing rule.
void imprime(print::TextJob &job, Relatorio r, const data::DataPacket &linhas, const registers::OpcoesRelatorioSaidas &o,
             const std::function<void(int)> &progresso)
{
    const bool porRelacao = r == Relatorio::PorRelacao;
    const QString regua(132, u'-');
    const auto cabecalho = [&] {
        if (porRelacao)
            registers::CabecalhoDeSaidas(job, o, QString::fromUtf8("RELATÓRIO DE SAIDA POR RELACAO DE ENTREGA"),
                                         QStringLiteral("PAGINA................: "), 99, print::Bold);
        else
            registers::CabecalhoDeSaidas(job, o, QString::fromUtf8("RELATÓRIO QUANTIDADE DE SAIDA POR VEICULO - ENTREGAS (RE)"),
                                         QStringLiteral("PAGINA........: "), 107, print::Bold);
        job.print(5, 1,
                  porRelacao ? QStringLiteral("RE       SAIDA        CPF MOTORISTA   NOME                            PLACA      TELEFONE "
                                              "MOTORISTA                     TIPO VEICULO")
                             : QStringLiteral("PLACA     CPF            MOTORISTA                       TELEFONE             TIPO VEICULO  "
                                              "MARCA VEICULO  PROP/AGREG  ATIVO  SAIDAS"),
                  print::Bold);
        job.print(6, 1, regua, print::Bold);
    };
    cabecalho();
    int lin = 7, impressas = 0;
    const auto novaPaginaSeCheia = [&] {
        if (lin > 60) {
            job.newPage();
            cabecalho();
            lin = 7;
        }
    };
    for (const data::Row &row : linhas.rows) {
        const auto c = [&](const char *nome) { return campoDaSaida(linhas, row, nome); };
        novaPaginaSeCheia();
        if (porRelacao) {
            job.print(lin, 1, c("RelacaoDeEntrega"));
            job.print(lin, 10, c("Emissao"));
            job.print(lin, 23, c("Motorista"));
            // Cut to 30 characters, the name ends at column 68 at the latest and stays clear of
            // the plate at 71.
            job.print(lin, 39, c("Nome").left(30));
            job.print(lin, 71, c("Placa"));
            job.print(lin, 82, telefones(linhas, row, 36));
            job.print(lin, 121, tipoDoVeiculo(c("ProprioParticular")));
        } else {
            job.print(lin, 1, c("Placa"));
            job.print(lin, 11, c("Motorista"));
            job.print(lin, 26, c("Nome").left(30));
            job.print(lin, 58, telefones(linhas, row, 20));
            // The 12-character cuts keep the type within columns 79 to 90 and the make within 93
            // to 104, short of the next fields at 93 and 108.
            job.print(lin, 79, c("DescricaoTipo").left(12));
            job.print(lin, 93, c("DescricaoMarca").left(12));
            job.print(lin, 108, tipoDoVeiculo(c("ProprioParticular")));
            job.print(lin, 120, c("VeiculoAtivo"));
            job.printRight(lin, 132, print::maskedNumber(QStringLiteral("####"), c("QtdeSaida").toDouble()), print::RightEdge::EndsAt);
        }
        ++lin;
        // The callback is optional, and calling an empty std::function would throw. It receives
        // the number of rows printed so far, starting at 1.
        if (progresso)
            progresso(++impressas);
    }
    // The closing rule needs a line too: after exactly 54 rows lin is 61, so the rule goes to a
    // second page under its own heading.
    novaPaginaSeCheia();
    job.print(lin, 1, regua, print::Bold);
}

print::PlainTextOptions opcoesDoArquivo()
{
    print::PlainTextOptions o;
    o.cutAtEachWrite = true;
    o.fillPages = true;
    o.formFeed = false;
    // Code page 850 is the DOS Western European set, which has the accented letters used in the
    // headings.
    o.codePage = print::CodePage::Oem850;
    return o;
}

} // namespace cv::delivery::saidas
