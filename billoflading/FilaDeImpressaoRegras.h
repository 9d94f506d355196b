#pragma once
// The print queue of paper bills without widgets: its modes, what each shows, and the list
// statement of each mode with its parameters bound.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::billoflading {

enum class ModoDaFila { NaoImpressos, ReImpressao, Controle, NotaFiscal, Usuario };
// The mode box's texts, in the modes' order.
const QStringList &textosDosModosDaFila();

struct PaineisDaFila {
    bool ok, proximoNumero, selo, faixa, controle, notaFiscal, usuarios, imprimir;
};
PaineisDaFila paineisDaFila(ModoDaFila modo, const QString &nomeFantasia, const QString &filial);

struct FiltroDaFila {
    ModoDaFila modo = ModoDaFila::NaoImpressos;
    QString filial, serie, nomeFantasia;
    bool regimeEspecialVisivel = false, regimeEspecialMarcado = false;
    QDate emissao;                     // the special regime's day of entry
    QString usuario, inicial, final;   // mode "Usuário"; the reprint range
    QString filialLancamento, controle;   // modes "Controle" and "Nota Fiscal": the one bill
};
struct ConsultaDaFila {
    QString sql;
    data::Params params;
};
ConsultaDaFila consultaDaFila(const FiltroDaFila &f);

// What an empty list says in each mode.
QString mensagemDaFilaVazia(ModoDaFila modo);

// The bills of one shipper invoice, for mode "Nota Fiscal".
inline constexpr auto ConhecimentoDaNotaNaFila = "Select FilialLancamento, Controle from CONHECIMENTONOTAFISCAL where NotaFiscal=:P0";
// The users with bills waiting, for mode "Usuário".
inline constexpr auto UsuariosDaFila =
    "Select Distinct(Usuario) from Conhecimento where SituacaoDaImpressaoDoCtrc=:P0 and SituacaoDoCalculoDoFrete=:P1";
// The branch's pre-printed series.
inline constexpr auto SeriesDaFilaCte =
    "Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where ((Filial=:Filial) and (TipoDeFormulario=:TipoDeFormulario1 "
    "or TipoDeFormulario=:TipoDeFormulario2 or TipoDeFormulario=:TipoDeFormulario3))";
inline constexpr auto SeriesDaFila = "Select Serie, CodigoDoFormulario From FormularioSerieFilial where Filial=:Filial and (TipoDeFormulario='MINUTA')";

} // namespace cv::billoflading
