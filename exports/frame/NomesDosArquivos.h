#pragma once
// What the export screens build from their inputs before a run: the branch list's entries in
// each screen's form, the branch code a run takes, the default periods and the file names
// (fixed, by branch, by the start date), every name placed by the installation's path rule.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace cv::exports::frame {

// How a branch entry reads: "01-MTZ" (sigla as read or trimmed), "01 - MTZ", the .FML screens'
// "01-MTZ   -0042" (sigla cut and blank-filled to 6, then the company code), the same without the
// code ("01-MTZ   "), or the sigla alone (lists keyed by sigla).
enum class FormaDaFilial { Traco, TracoComSiglaComoLida, TracoComEspacos, SiglaEmSeis, SiglaEmSeisSemCodigo, Sigla };
QString entradaDaFilial(FormaDaFilial forma, const QString &filial, const QString &sigla, const QString &codigo = {});
// The entries of a branch list read as (Filial, Sigla[, code]) rows; the export screens leave out
// "FR". `todas`, when given, is the "all" entry, first or last.
struct ListaDeFiliais {
    FormaDaFilial forma = FormaDaFilial::Traco;
    bool semFr = true;
    QString todas;
    bool todasPorUltimo = true;
};
QStringList entradasDasFiliais(const ListaDeFiliais &lista, const QList<QStringList> &filiais);
// The branch code a run takes: the entry's first two characters, whatever follows them.
QString filialDaEntrada(const QString &entrada);

// The default period: panel screens from today - 30, the others today only.
enum class TipoDeTela { Painel, BarraDeFerramentas, Relatorio };
std::pair<QDate, QDate> periodoPadrao(TipoDeTela tipo, const QDate &hoje);

// A file name built from data (a sigla, a code): the characters no file name can carry become
// "_", so the piece never names another folder.
QString pedacoDoNome(const QString &dado);
// `prefixo` + the start date's `padraoDaData` ("MM", "ddMM") + `extensao`.
QString nomeComData(const QString &prefixo, const QDate &inicio, const QString &padraoDaData, const QString &extensao);
// The edit's current path with its file name replaced by `nome`, its folder kept.
QString trocaONome(const QString &caminhoAtual, const QString &nome);
// The insurers' read-only edit: ".TXT" after the name the user confirmed.
QString comExtensaoTxt(const QString &escolhido);
// The same unless the name already ends in ".TXT", in any case.
QString comExtensaoTxtSeFaltar(const QString &escolhido);

// Where a file named as the screens name it ("C:\Carrovelox 3.0\SAIDA.FS", a bare "SAIDA.FS")
// lies here; nullopt for a path outside the installation folder.
std::optional<QString> caminhoDoArquivo(const QString &comoNaTela);

} // namespace cv::exports::frame
