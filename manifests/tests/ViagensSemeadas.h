/*
 * Fills a demo database with a small fixed set of trips, manifests and bills, so that tests can
 * name exact numbers. One inline function does it in order of dependence: it clears the old rows,
 * adds the driver, the client and the bills, then the trips, then the manifests with their bills,
 * and last the observation line and the form layouts. Trips, manifests and bill links are tied by
 * the same branch, trip, series and number texts, so a number changed in one table here has to be
 * changed in the others and in the tests that quote it.
 */
#pragma once
// Trips of both demo branches as the manifest search and printing screens find them:
//   01/00000011 "AGUARDANDO LIBERACAO", issued 15/06/2026 18:45, VIA 00000041 to 02, waiting for print;
//   01/00000012 "VIAGEM RECEBIDA", 14/06/2026, VIA 00000042 to 02, already printed;
//   02/00000021 "VIAGEM LIBERADA", 15/06/2026, PAR 00000031 to 01 (two bills, one observation line);
//   02/00000022 "CANCELADO", 10/06/2026, VIA 00000032 to 01.
// Layouts: branch 01 PAR "0005", VIA "0004"; branch 02 PAR "0003", VIA "0002".

#include "appserver/db/Database.h"
#include "platform/data/Provider.h"

#include <QDateTime>

namespace cv::manifests::test {

// Meant to run once on a fresh database: the driver, client and observation rows are inserted
// without being deleted first, so a second run would add them again.
inline void semeiaViagens(db::Connection &c)
{
    using data::Param;
    auto p = [](const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; };
    c.exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // From the most dependent table to the trip itself, so that no row is left pointing to a
    // deleted parent.
    for (const char *t : {"ViagemManifestoConhecimento", "ViagemManifesto", "Viagem"})   // the demo's trip
        c.exec(QLatin1String("DELETE FROM ") + QLatin1String(t));
    // This number is the key the trips below use for both Motorista and Proprietario.
    c.exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('101.202.303-01', 'JOAO MOTORISTA')"));
    c.exec(QStringLiteral("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('20.000.000/0001-02', 'DESTINO LTDA', "
                          "'CAMPINAS', 'SP')"));
    // Numbers are padded with zeros to the width of their column: i = 1 gives Controle
    // 000000000001 and Conhecimento 00000501. The manifests below refer to these bills by i.
    for (int i = 1; i <= 5; ++i)
        c.exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, CnpjDestinatario, Peso, ValorDaNota, FreteTotal, Volumes) VALUES "
                              "('01', :C, '01', '01', '02', 'UNI', :N, '20.000.000/0001-02', 10, 1000, 100, 2)"),
               {p("C", QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'))), p("N", QStringLiteral("%1").arg(500 + i, 8, 10, QLatin1Char('0')))});
    struct Viagem {
        const char *filial, *numero, *situacao;
        QDateTime emissao;
    };
    // The first trip is the one with a time of day, 18:45; a period search that compared with
    // midnight of its last day would lose it.
    const Viagem viagens[] = {{"01", "00000011", "AGUARDANDO LIBERACAO", QDateTime(QDate(2026, 6, 15), QTime(18, 45))},
                              {"01", "00000012", "VIAGEM RECEBIDA", QDateTime(QDate(2026, 6, 14), QTime(0, 0))},
                              {"02", "00000021", "VIAGEM LIBERADA", QDateTime(QDate(2026, 6, 15), QTime(0, 0))},
                              {"02", "00000022", "CANCELADO", QDateTime(QDate(2026, 6, 10), QTime(0, 0))}};
    // Emissao is typed as DateTime explicitly, as the short helper names no type; the other values
    // are plain text.
    for (const Viagem &v : viagens)
        c.exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, Emissao, Situacao) VALUES "
                              "(:F, :N, 'VGM-1001', '101.202.303-01', '101.202.303-01', :E, :S)"),
               {p("F", QLatin1String(v.filial)), p("N", QLatin1String(v.numero)), Param{QStringLiteral("E"), v.emissao, data::FieldType::DateTime},
                p("S", QLatin1String(v.situacao))});
    // One manifest with the bills it carries, given as the loop numbers from 1 to 5 used above.
    struct Manifesto {
        const char *filial, *viagem, *serie, *numero, *destino, *situacao;
        QList<int> conhecimentos;
    };
    // Each bill is on exactly one manifest. 00000031 is the one with two, so its totals are weight
    // 20, goods 2000, freight 200 and 4 volumes.
    const Manifesto manifestos[] = {{"01", "00000011", "VIA", "00000041", "02", "AGUARDANDO IMPRESSAO", {1}},
                                    {"01", "00000012", "VIA", "00000042", "02", "DOCUMENTO IMPRESSO", {2}},
                                    {"02", "00000021", "PAR", "00000031", "01", "AGUARDANDO IMPRESSAO", {3, 4}},
                                    {"02", "00000022", "VIA", "00000032", "01", "CANCELADO", {5}}};
    for (const Manifesto &m : manifestos) {
        // The four key values are shared by the manifest's insert and by those of its bills, which
        // keeps the rows joined.
        const Param chave[] = {p("F", QLatin1String(m.filial)), p("V", QLatin1String(m.viagem)), p("S", QLatin1String(m.serie)),
                               p("M", QLatin1String(m.numero))};
        c.exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao, "
                              "CargaFracionadaOuCompleta) VALUES (:F, :V, :S, :M, :D, :Si, 'FRACIONADA')"),
               {chave[0], chave[1], chave[2], chave[3], p("D", QLatin1String(m.destino)), p("Si", QLatin1String(m.situacao))});
        // Repeats the padding and the 500 + i of the bills' insert and must stay equal to it.
        // FilialLancamento is 01 even on the manifests of branch 02, because all five bills were
        // entered there.
        for (int i : m.conhecimentos)
            c.exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                  "Controle, Conhecimento, Peso, ValorDaNota, FreteTotal, Volumes) VALUES (:F, :V, :S, :M, '01', :C, :N, "
                                  "10, 1000, 100, 2)"),
                   {chave[0], chave[1], chave[2], chave[3], p("C", QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'))),
                    p("N", QStringLiteral("%1").arg(500 + i, 8, 10, QLatin1Char('0')))});
    }
    c.exec(QStringLiteral("INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('02', '00000021', '001', "
                          "'CARGA FRAGIL')"));
    // Clears this form type alone, so that the four rows below are the only layouts for trip
    // manifests and other forms keep theirs.
    c.exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='MANIFESTO DE VIAGEM'"));
    c.exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
                          "('01', 'PAR', 'MANIFESTO DE VIAGEM', '0005'), ('01', 'VIA', 'MANIFESTO DE VIAGEM', '0004'), "
                          "('02', 'PAR', 'MANIFESTO DE VIAGEM', '0003'), ('02', 'VIA', 'MANIFESTO DE VIAGEM', '0002')"));
}

} // namespace cv::manifests::test
