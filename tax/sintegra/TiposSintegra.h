#pragma once
// The enumerations of the state tax file's model, each at its first value in a new record; the
// codes they take in the file are FuncoesSintegra's.
#include <cstdint>

namespace cv::tax::sintegra {

enum class TTipoEmitente : std::uint8_t { tpeProprio, tpeTerceiros };
enum class TSitNotaFiscal : std::uint8_t { nfNormal, nfCancelado, nfExtNormal, nfExtCancelado };
enum class TModDocumento : std::uint8_t { modMaqRegistradora, modPDV, modECF };
enum class TTipoPosse : std::uint8_t { tpo1, tpo2, tpo3 };
enum class TModalidadeFrete : std::uint8_t { frCIF, frFOB, frOUTRO };
enum class TCodIdentificaOper : std::uint8_t { opeInterestaduais, opeInterestSubTributaria, opeTotal };
enum class TCodFinalidade : std::uint8_t { finNormal, finRetificacaoTotal, finRetificacaoAditiva, finDesfazimento };

}  // namespace cv::tax::sintegra
